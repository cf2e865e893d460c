/*
 * Holds the story's pages as constant arrays and hands them out by Story value through the table
 * kStories. StoryPages::build makes one text object per page, so an array's length decides how
 * many taps its run takes. Nothing is copied or built at run time.
 */
#include "core/storytexts.hpp"

#include <array>

namespace tv {

namespace {

// The tale, in the order the player meets it. A warlord has taken the castle to find the sealed
// chamber of Zezuzazar, the sorcerer who ruled here long ago: beyond the chamber's gateway waits
// the army he summoned, bound to his staff, the Spire. The prisoner breaks out, wakes the knight
// he slew, frees the orb his apprentice tore from the Spire, and goes through the gateway first.
constexpr StoryPage kIntro[] = {
    {"When the warlord took the castle, I was the only one left who knew its old secrets. I would "
     "not talk, so he locked me in here.",
     590, 490},
    {"The people of the castle fled into the hills. But if the warlord finds what he is looking "
     "for, no hill will be far enough.",
     595, 500},
};
// The compiler joins neighbouring literals without adding anything, so each piece that runs on
// ends in its own space. Without it "sorcerer who ruled this castle long ago and" would run
// straight into "sealed".
constexpr StoryPage kIntrotwo[] = {
    {"He seeks the hidden chamber of Zezuzazar, the sorcerer who ruled this castle long ago and "
     "sealed his secrets in it.",
     600, 500},
    {"There Zezuzazar opened a gateway to another realm, and through it he summoned an army that "
     "obeys whoever holds his spire.",
     600, 500},
};
// The two numbers are the wide-screen wrap and the tablet wrap. They must stay under the box
// widths, 682 and 568: 590 leaves 92 units over and 500 leaves 68.
constexpr StoryPage kIntrothree[] = {
    {"That army still waits beyond the gateway. With the Spire of Zezuzazar in his hand, the "
     "warlord means to make it his own.",
     590, 500},
    {"Not while I still draw breath. Somehow I will break out of this cell and reach the chamber "
     "before he does.",
     590, 500},
};

// Through the knight hall and the coffin.
constexpr StoryPage kSpirit[] = {
    {"Who wakes me? I was a knight of this castle. The sorcerer Zezuzazar slew me when I drew my "
     "sword on him.",
     590, 500},
    {"In his vaults he worked his spells on the living: prisoners, servants, even children. He "
     "wanted to learn how to reshape flesh.",
     590, 500},
    {"Those who lived he changed. Some he made into trees, some into beasts, some into stone.", 590,
     500},
    {"His rule ended the night the castle rose against him. He died in his chamber, and it was "
     "sealed.",
     590, 500},
    {"Now let me rest. My armor will show the way.", 590, 500},
};

// In the statue room, over the crystal ball.
constexpr StoryPage kStatue[] = {
    {"Do not be afraid. I was flesh once, like you, until Zezuzazar turned me to stone and left me "
     "standing here.",
     590, 500},
    {"The orb in my hands is the heart of his staff, the Spire of Zezuzazar. Without it the spire "
     "is only cold metal.",
     590, 500},
    {"I was his apprentice. The night the castle rose, I tore this orb from his spire so he could "
     "not escape. His last spell was for me.",
     600, 510},
    {"The spire still lies in his chamber, beside the gateway. Set the orb in it again, and the "
     "gateway will open for you.",
     590, 500},
    {"Take the orb. Its light will break the seal on that door. Carry it to the spire, and finish "
     "what I began.",
     590, 500},
};

// Through the gateway, to the end.
constexpr StoryPage kEndone[] = {
    {"You step through the gateway, and the castle falls away behind you. A strange sky opens over "
     "a silent land.",
     590, 500},
    {"Here the army of Zezuzazar has waited for centuries, bound to the spire that you hold in "
     "your "
     "hand.",
     590, 500},
    {"You walk down into the valley, and countless eyes turn to watch you come.", 590, 500},
};
// With two pages, the tap on page 1 turns and the tap on page 2 leaves for the next scene. A third
// page here would need no change in StoryPages.
constexpr StoryPage kEndtwo[] = {
    {"You raise the Spire of Zezuzazar high. The orb at its tip blazes red, and the air trembles "
     "all around you.",
     590, 500},
    {"Out of the mist the army takes shape, rank upon rank. Its soldiers kneel and wait for your "
     "command.",
     590, 500},
};
// Give both widths for every page: a number left out still compiles and becomes 0.
constexpr StoryPage kEndthree[] = {
    {"You lead your new allies back through the gateway to face the warlord's forces at the "
     "castle.",
     590, 500},
    {"The battle rages from dusk to dawn and many fall, but at last the invaders break and run.",
     590, 500},
};
constexpr StoryPage kEndfour[] = {
    {"The warlord falls at the castle gate, and his soldiers throw down their weapons and beg for "
     "mercy.",
     590, 500},
    {"Their work done, the summoned soldiers turn and march back to the gateway.", 590, 500},
};
// At the 50 ms a character named in storypages.hpp, the 126 characters of page 1 take 6300 ms, so
// the arrow, due at 5400 ms, slides in while it still types. Page 2 has 87 characters and is
// complete after 4350 ms.
constexpr StoryPage kEndfive[] = {
    {"No one should ever command such an army again. You lift the spire high and bring it down on "
     "the stones with all your strength.",
     590, 500},
    {"The spire shatters in a blaze of light, and the gateway closes behind the last soldier.", 590,
     500},
};
constexpr StoryPage kEndsix[] = {
    {"Peace returns at last. The people come home and hail you as the saviour of the castle.", 590,
     500},
    {"Your name is sung for generations: the prisoner who broke free and saved the castle.", 590,
     500},
};

// Both members are views of constant data, so they stay valid for the whole run. The span takes
// its length from the array it is made from, which leaves no page count to keep by hand.
struct Entry {
  std::string_view name;
  std::span<const StoryPage> pages;
};
// Rows must follow the order of the Story enumerators, because lookup is by number: Story::spirit
// is 9 and so needs the tenth row. Two swapped rows would compile and show the wrong text. A
// missing row would compile too and leave an entry without pages, while StoryPages counts on at
// least one.
constexpr std::array<Entry, kStoryCount> kStories = {{
    {"intro", kIntro},
    {"introtwo", kIntrotwo},
    {"introthree", kIntrothree},
    {"endone", kEndone},
    {"endtwo", kEndtwo},
    {"endthree", kEndthree},
    {"endfour", kEndfour},
    {"endfive", kEndfive},
    {"endsix", kEndsix},
    {"spirit", kSpirit},
    {"statue", kStatue},
}};

}  // namespace

// The value is not checked, so it must be a real enumerator. For the dialogues the page count also
// gives meaning to saved games: after five pages finish() stores 6, and with a sixth page resume()
// would take that 6 for an unfinished talk.
std::span<const StoryPage> storytext(Story story) {
  return kStories[static_cast<std::size_t>(story)].pages;
}

std::string_view storyname(Story story) {
  return kStories[static_cast<std::size_t>(story)].name;
}

}  // namespace tv
