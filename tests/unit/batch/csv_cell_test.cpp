// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/csv_cell.h"

#include <gtest/gtest.h>

#include <ostream>

#include "qstring_printer.h"

namespace tolvane {
namespace {

struct CellCase {
    const char* text;
    const char* written;
    friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.text; }
};

class CsvCellTest : public testing::TestWithParam<CellCase> {};

// As written, and as read back: a cell that a spreadsheet would evaluate gets an apostrophe in
// front, which the reader takes off again.
TEST_P(CsvCellTest, WrittenSafeAndReadBackUnchanged) {
    const QString text = QString::fromUtf8(GetParam().text);
    const QString written = csvCell(text);
    EXPECT_EQ(written, QString::fromUtf8(GetParam().written));
    const QString cell =
        written.startsWith(QLatin1Char('"'))
            ? written.mid(1).chopped(1).replace(QLatin1String("\"\""), QLatin1String("\""))
            : written;
    EXPECT_EQ(unprotectedCsvCell(cell), text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvCellTest,
    testing::Values(CellCase{"lobby", "lobby"}, CellCase{"", ""}, CellCase{"a,b", "\"a,b\""},
                    CellCase{"say \"hi\"", "\"say \"\"hi\"\"\""},
                    CellCase{"two\nlines", "\"two\nlines\""}, CellCase{" padded", "\" padded\""},
                    CellCase{"=1+2", "'=1+2"}, CellCase{"+31", "'+31"}, CellCase{"-cam", "'-cam"},
                    CellCase{"@SUM(A1)", "'@SUM(A1)"}, CellCase{"\tx", "'\tx"},
                    CellCase{"\rx", "\"'\rx\""}, CellCase{"'quoted", "''quoted"},
                    CellCase{"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
                    CellCase{"a=b", "a=b"}));

}  // namespace
}  // namespace tolvane
