/*
 * Pairs each journal page with its flag and picture, and finds the page a turn lands on. A page's
 * place in the table is its number less one, the same indexing the unlocked array uses, so the two
 * must keep one order.
 */
#include "aids/journalpages.hpp"

namespace tv::aids {

using enum Key;

const std::array<JournalPage, kPageCount> kJournalPages = {{
    {journalcoffinsymbols, "images/journalknightsymbols.jpg"},
    {journalspiralstairssymbols, "images/journalspiralstairs.jpg"},
    {journaltombstonenumerals, "images/journaltombstone.jpg"},
    {journalstairstablesymbol, "images/journalstairstable.jpg"},
    {journalstairsstatuesymbol, "images/journalstairsstatue.jpg"},
    {journaldragonorb1, "images/journaldragonorb1.jpg"},
    {journaldragonorb2, "images/journaldragonorb2.jpg"},
    {journaldragonorb3, "images/journaldragonorb3.jpg"},
    {journaldragonorb4, "images/journaldragonorb4.jpg"},
    {journalspheresymbols, "images/journalsphere.jpg"},
    {journalstarrightwall, "images/journalstarrightwall.jpg"},
    {journalstarleftsymbol1, "images/journalstarleftsymbol1.jpg"},
    {journalstarleftsymbol2, "images/journalstarleftsymbol2.jpg"},
    {journalstarleftsymbol3, "images/journalstarleftsymbol3.jpg"},
    {journaltelescopewheels, "images/journaltelescopel.jpg"},
    {journaltelescopestars, "images/journaltelescopestars.jpg"},
    {journalsundial, "images/journalsundial.jpg"},
}};

int unlockedcount(const Unlocked& unlocked) {
  int n = 0;
  for (bool u : unlocked) n += u ? 1 : 0;
  return n;
}

std::optional<PageSearch> searchpage(const Unlocked& unlocked, int start, int direction) {
  // With no unlocked page the loop below would circle for ever.
  if (unlockedcount(unlocked) == 0) return std::nullopt;
  PageSearch s{start < 1 || start > kPageCount ? 1 : start, {}};
  // The wrap mends just 0 and 18, so direction must be +1 or -1. From locked page 17 going forward
  // with page 2 unlocked, 18 wraps to 1, then 2 ends the search, and passed holds 1 and 2.
  while (!unlocked[static_cast<std::size_t>(s.page - 1)]) {
    s.page = wrapjournalpage(s.page + direction);
    s.passed.push_back(s.page);
  }
  return s;
}

}  // namespace tv::aids
