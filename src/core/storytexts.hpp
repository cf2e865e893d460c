#pragma once
// Every page of the story, in one table: the prisoner's opening, the ending, and what the coffin's
// spirit and the stone statue say. Each page keeps the wrap widths it is set at, on the wide
// screens and on the tablet, so that a test can lay every page out as the player will see it.

#include <cstdint>
#include <span>
#include <string_view>

namespace tv {

// Who tells a run of pages: the story scenes by their names, then the two voices in rooms.
enum class Story : std::uint8_t {
  intro,
  introtwo,
  introthree,
  endone,
  endtwo,
  endthree,
  endfour,
  endfive,
  endsix,
  spirit,  // the knight's spirit in the coffin
  statue,  // the apprentice turned to stone, who holds the orb
};
inline constexpr int kStoryCount = 11;

struct StoryPage {
  std::string_view text;
  float wrap;      // content units, at the font's scale of 0.7
  float ipadWrap;  // on the tablet, at its scale of 0.6
};

// The pages of one story, first to last.
std::span<const StoryPage> storytext(Story story);
std::string_view storyname(Story story);

}  // namespace tv
