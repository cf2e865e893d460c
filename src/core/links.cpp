/*
 * Keeps the web addresses in one constant table and opens them by enumerator. `openlink` looks up
 * the row through `info` and passes its address to the system service, so callers name a link and
 * never handle the address.
 */
#include "core/links.hpp"

#include <array>
#include <string>

namespace tv {

namespace {

constexpr std::array<LinkInfo, 9> kLinks = {{
    {Link::lanternfall, "Lanternfall", "https://games.thornvault.example/lanternfall"},
    {Link::drownedorchard, "The Drowned Orchard",
     "https://games.thornvault.example/drowned-orchard"},
    {Link::clockmoor, "Clockmoor", "https://games.thornvault.example/clockmoor"},
    {Link::saltmarsh, "Saltmarsh Abbey", "https://games.thornvault.example/saltmarsh-abbey"},
    {Link::emberwick, "Emberwick", "https://games.thornvault.example/emberwick"},
    {Link::video, "Quorvane videos", "https://video.thornvault.example/quorvane"},
    {Link::microblog, "Quorvane microblog", "https://microblog.thornvault.example/quorvane"},
    {Link::social, "Quorvane social page", "https://social.thornvault.example/quorvane"},
    {Link::walkthrough, "Thornvault walkthrough",
     "https://video.thornvault.example/thornvault-walkthrough"},
}};

// The table is in enumeration order, so a link is its own index.
constexpr bool inOrder() {
  for (std::size_t i = 0; i < kLinks.size(); ++i)
    if (static_cast<std::size_t>(kLinks[i].link) != i) return false;
  return true;
}
// Stops the build when a row is out of place. Only existing rows are compared, so a new enumerator
// needs its own row at the same position.
static_assert(inOrder());

}  // namespace

std::span<const LinkInfo> links() {
  return kLinks;
}

const LinkInfo& info(Link link) {
  // Indexes without a bounds check, relying on the order asserted above.
  return kLinks[static_cast<std::size_t>(link)];
}

void openlink(GameState& g, Link link) {
  g.services.system.openUrl(std::string(info(link).address));
}

}  // namespace tv
