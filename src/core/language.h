// The languages of the program's texts. Texts are made at the edges, in the
// language a front end passes in; nothing in the core holds a current one.
#pragma once

enum class Language { kEnglish, kChinese };
