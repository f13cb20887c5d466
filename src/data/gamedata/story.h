/*
 * Holds the story as two parallel lists, one with the names of the pictures and one with their
 * paragraphs. A picture and its text belong together by index alone, so both lists have to keep
 * the same length and order.
 */
#pragma once

#include <array>
#include <string_view>

/// The story of the war, as seven pictures with a paragraph each.
namespace GameData {

inline constexpr std::string_view storyPic01 = "故事版1";
// Names a picture by its key; the text that goes with it is `storyIntroduce02`.
inline constexpr std::string_view storyPic02 = "故事版2";
inline constexpr std::string_view storyPic03 = "故事版3";
inline constexpr std::string_view storyPic04 = "故事版4";
inline constexpr std::string_view storyPic05 = "故事版5";
inline constexpr std::string_view storyPic06 = "故事版6";
inline constexpr std::string_view storyPic07 = "故事版7";
inline constexpr std::array storyPics{storyPic01, storyPic02, storyPic03, storyPic04,
                                      storyPic05, storyPic06, storyPic07};

inline constexpr std::string_view storyIntroduce01 =
    "承平末年，天下大乱。\n"
    "北地的两位枭雄，玄岳侯与苍河公，为争夺暮谷连年征战，没有一日的安宁。";
inline constexpr std::string_view storyIntroduce02 =
    "两军隔河对峙，整整两年，谁也不能前进一步。\n"
    "玄岳侯兵少粮尽，被敌军重重围困在孤城之中，眼看着就要撑不过这个冬天了。";
// The compiler joins neighbouring literals with nothing between them, so a line breaks only at
// "\n": these three pieces make two lines.
inline constexpr std::string_view storyIntroduce03 =
    "一个无月的夜里，玄岳侯独自走进古井深处，与沉睡在那里的魔物烬魇立下了契约。\n"
    "从此他的士兵刀砍不倒，箭射不死，倒下了还会再站起来。"
    "不出百日，苍河公全军覆没，辽阔的北地尽归其手。";
// Without "\n", both pieces run on as a single line.
inline constexpr std::string_view storyIntroduce04 =
    "不死的大军并没有就此停下脚步。"
    "他们不眠不休，越过群山，渡过大江，一座又一座的城池接连陷落，黑旗插遍了整个天下。";
inline constexpr std::string_view storyIntroduce05 =
    "这时，烬魇来索取它的报酬了。"
    "它一个个地夺走了士兵们的身躯，把他们变成一支没有魂魄的地狱之军。"
    "大军踏过的土地草木枯萎，化作魔域，活人再也无法在那里行走和居住。";
inline constexpr std::string_view storyIntroduce06 =
    "如今，只剩下你和身边的几位同伴还在抵抗。"
    "一天黄昏，军师闻星子带着一只小小的陶罐赶到营中："
    "他发现，只要在兵刃上涂抹晨露炼成的灵胶，就能把敌人的魂魄困在气泡里；"
    "再将气泡击破，那个敌人便会从世上彻底消散，永不复生。";
inline constexpr std::string_view storyIntroduce07 =
    "拿起兵刃，一步一步地夺回我们的土地吧。"
    "暮谷能否再见到黎明，这个故事的结局，将由你亲手写下。";
// Index 2 here goes with `storyPic03`. A new paragraph needs its picture at the same place in
// `storyPics`.
inline constexpr std::array storyIntroduces{storyIntroduce01, storyIntroduce02, storyIntroduce03, storyIntroduce04,
                                            storyIntroduce05, storyIntroduce06, storyIntroduce07};

}  // namespace GameData
