/*
 * Assembles a FictionBook document as one string: fixed XML up to the opening binary tag, the
 * caller's picture bytes turned into base64 text, then the closing tags. Only the picture varies,
 * and its bytes are encoded without being checked.
 */
#include "support/FictionBookText.h"

#include <algorithm>
#include <cstdint>

namespace formats_testing {
namespace {

std::string Base64(const std::string& bytes) {
    static const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        std::uint32_t bits = 0;
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        // A short last group is filled up with zero bits, so the shifts below stay the same.
        // Without the unsigned char cast, a byte from 0x80 up could sign-extend over the bytes
        // before it.
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        // A group of count bytes gives count + 1 letters, then '='. The single byte 0x4D makes
        // bits 0x4D0000, indices 19 and 16, hence "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[bits >> (18 - 6 * i) & 63] : '=';
        // 57 bytes are 19 groups, so a line ends after 76 characters.
        if (at % 57 == 54) text += '\n';
    }
    return text;
}

}  // namespace

std::string LearningFictionBook(const std::string& picture) {
    // An XML declaration must be the very first text, so no line break may precede it.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<FictionBook xmlns="http://www.gribuser.ru/xml/fictionbook/2.0" xmlns:l="http://www.w3.org/1999/xlink">
<description><title-info>
  <genre>computers</genre>
  <author><first-name>Osamu</first-name><last-name>Aoki</last-name></author>
  <author><nickname>译者</nickname></author>
  <book-title>Debian 参考手册</book-title>
  <annotation><p>取自 Debian 参考手册的文字。</p></annotation>
  <date>2024</date><lang>zh</lang>
  <coverpage><image l:href="#logo"/></coverpage>
</title-info>
<publish-info><publisher>Debian</publisher><isbn>978-0-00-000000-0</isbn></publish-info>
</description>
<body>
<title><p>Debian 参考手册</p><p>第一部分</p></title>
<epigraph><p>学习一个计算机系统，就像学习一门新的外语。</p><text-author>前言</text-author></epigraph>
<section><title><p>第一章 基础</p></title>
<p>我认为学习一个计算机系统，就像学习一门新的外语。<a l:href="#n1" type="note">[1]</a></p>
<image l:href="#logo"/>
<empty-line/>
<p>虽然教程和文档是有帮助的，但你必须自己练习。</p>
<subtitle>小结</subtitle>
<cite><p>别回避面向 Unix 的文档。</p><text-author>作者</text-author></cite>
</section>
<section><title><p>第二章 软件包</p></title>
<section><title><p>第一节 概览</p></title><p>Debian 是一个志愿者组织。</p></section>
<section id="tools"><title><p>第二节 工具</p></title>
<poem><title><p>诗</p></title><stanza><v>第一行</v><v>第二行</v></stanza><stanza><v>第三行</v></stanza></poem>
<table><tr><th>包</th><th>说明</th></tr><tr><td>apt</td><td>工具</td></tr></table>
</section>
</section>
</body>
<body name="notes"><title><p>注释</p></title>
<section id="n1"><title><p>1</p></title><p>这是一个脚注。</p></section>
</body>
<binary id="logo" content-type="image/png">)" +
           Base64(picture) + R"(</binary>
</FictionBook>
)";
}

}  // namespace formats_testing
