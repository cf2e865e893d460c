#pragma once
// Every address the game opens in the browser, in one table: the maker's five other games and
// three pages on the more-games screen, and the walkthrough video of the more-help screen. All of
// them lie under the reserved `.example` domain; the platform opens them without a shell.

#include <span>
#include <string_view>

#include "core/state.hpp"

namespace tv {

enum class Link {
  lanternfall,     // more games, upper left
  drownedorchard,  // lower left
  clockmoor,       // upper right
  saltmarsh,       // lower right
  emberwick,       // middle
  video,           // the maker's channel on a video service
  microblog,       // the maker's microblog page
  social,          // the maker's page on a social network
  walkthrough,     // the more-help screen's walkthrough video
};

struct LinkInfo {
  Link link;
  std::string_view name;  // what the picture at the link's place shows
  std::string_view address;
};

std::span<const LinkInfo> links();
const LinkInfo& info(Link link);

// Hands the link's address to the device's browser.
void openlink(GameState& g, Link link);

}  // namespace tv
