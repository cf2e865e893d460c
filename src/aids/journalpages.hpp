#pragma once
// The journal's seventeen pages, each the picture of one clue and unlocked by that clue's flag,
// and the rules by which the arrows move between them: past either end the page number comes round
// to the other, and a turn passes over locked pages to the nearest unlocked one.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/tables.hpp"

namespace tv::aids {

constexpr int kPageCount = 17;

struct JournalPage {
  Key flag;
  std::string_view picture;  // 460 x 360 at (580, 306)
};
extern const std::array<JournalPage, kPageCount> kJournalPages;

using Unlocked = std::array<bool, kPageCount>;  // [0] is page 1

// 18 becomes 1 and 0 becomes 17; pages 1..17 stay.
constexpr int wrapjournalpage(int page) {
  if (page == kPageCount + 1) return 1;
  if (page == 0) return kPageCount;
  return page;
}

// A turn from `start` in `direction` (+1 forward, -1 back): the page it shows and every page it
// passed on to on the way, in order (the journal stores each of them). The start page is shown if
// it is unlocked. Nothing when every page is locked.
struct PageSearch {
  int page;
  std::vector<int> passed;
};
std::optional<PageSearch> searchpage(const Unlocked& unlocked, int start, int direction);

int unlockedcount(const Unlocked& unlocked);

}  // namespace tv::aids
