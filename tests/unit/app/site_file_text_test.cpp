// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/site_file_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "qstring_printer.h"

namespace tolvane {
namespace {

TEST(SiteFileTextTest, Utf8IsReadAsItIs) {
    const auto text = decodeSiteFile(
        QByteArray("\xEF\xBB\xBFmac,name\n02005E100001,caf\xC3\xA9 \xF0\x9F\x93\xB7\n"));
    ASSERT_TRUE(std::holds_alternative<QString>(text));
    EXPECT_EQ(
        std::get<QString>(text),
        QString::fromUtf8("\xEF\xBB\xBFmac,name\n02005E100001,caf\xC3\xA9 \xF0\x9F\x93\xB7\n"));
}

struct BadBytes {
    const char* name;
    std::string bytes;
    const char* where;
    friend void PrintTo(const BadBytes& c, std::ostream* os) { *os << c.name; }
};

class BadSiteFileBytesTest : public testing::TestWithParam<BadBytes> {};

// Nothing is replaced: the first byte that is not UTF-8 is refused where it stands, counting
// characters (not bytes) on its line.
TEST_P(BadSiteFileBytesTest, RefusedWithLineAndCharacter) {
    const auto text = decodeSiteFile(QByteArray::fromStdString(GetParam().bytes));
    ASSERT_TRUE(std::holds_alternative<InputError>(text));
    const InputError& error = std::get<InputError>(text);
    EXPECT_EQ(error.where, QString::fromUtf8(GetParam().where));
    EXPECT_TRUE(error.message.contains(QLatin1String("UTF-8"))) << error.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSiteFileBytesTest,
    testing::Values(BadBytes{"Latin1Name", "mac,name\n02005E100001,caf\xE9\n",
                             "line 2, character 17"},
                    BadBytes{"AfterWideCharacters", "mac,name\n02005E100001,\xC3\xA9\xC3\xA9\xFF\n",
                             "line 2, character 16"},
                    BadBytes{"OverlongSlash", "mac,name\xC0\xAF\n", "line 1, character 9"},
                    BadBytes{"Surrogate", "mac\n\n\xED\xA0\x80\n", "line 3, character 1"},
                    BadBytes{"BeyondUnicode", "mac,\xF4\x90\x80\x80", "line 1, character 5"},
                    BadBytes{"CutShortAtTheEnd", "mac,\xE2\x82", "line 1, character 5"},
                    BadBytes{"LoneContinuation", "\x80mac", "line 1, character 1"}),
    [](const testing::TestParamInfo<BadBytes>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvane
