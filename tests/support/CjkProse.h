#pragma once
// A paragraph of ordinary prose in each script the multi-byte encodings carry, for tests
// that need text a charset detector can recognise (random characters it cannot).

namespace testing_support {

inline constexpr char16_t kTraditionalProse[] =
    u"我們在山腳下的小鎮住了三年。每天早上，母親都會到市場買菜，父親則在院子裡整理他的花草。"
    u"那時候我還不懂得珍惜這些平凡的日子，總覺得外面的世界比家裡有趣得多。直到後來離開了故鄉，"
    u"才明白那些安靜的早晨是多麼難得。書架上的舊書、窗前的竹椅、廚房裡飄出的飯香，"
    u"都成了我心中最溫暖的記憶。\n";

inline constexpr char16_t kSimplifiedProse[] =
    u"我们在山脚下的小镇住了三年。每天早上，母亲都会到市场买菜，父亲则在院子里整理他的花草。"
    u"那时候我还不懂得珍惜这些平凡的日子，总觉得外面的世界比家里有趣得多。直到后来离开了故乡，"
    u"才明白那些安静的早晨是多么难得。书架上的旧书、窗前的竹椅、厨房里飘出的饭香，"
    u"都成了我心中最温暖的记忆。\n";

inline constexpr char16_t kJapaneseProse[] =
    u"駅前の小さな本屋は、朝の九時に店を開ける。店主の老人は毎日同じ椅子に座り、"
    u"新聞を読みながら客を待っている。棚には古い小説や旅行の本が並び、窓から差し込む光が"
    u"表紙を静かに照らしている。私は学校の帰りによくこの店に寄って、何も買わずに一時間ほど"
    u"立ち読みをしたものだ。それでも老人は一度も嫌な顔をしなかった。\n";

}  // namespace testing_support
