#include "files/csv_text.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

TEST(CsvText, SplitsRecordsWithTheirLineNumbers)
{
    // A byte-order mark, a comment, CR LF, LF and CR line ends, an empty line,
    // and quoted fields holding a separator, a doubled quote and a line end.
    const std::string text = "\xEF\xBB\xBF"
                             "a,b\r\n"
                             "# comment, \"not a field\r\n"
                             "\n"
                             "\"x,y\",\"say \"\"hi\"\"\"\n"
                             "\"two\r\nlines\",end\r"
                             "last,\n"
                             "tail";
    const CsvRecords split = SplitCsvRecords(text, kCsvComma);
    EXPECT_EQ(split.unclosedQuoteLine, 0);
    ASSERT_EQ(split.records.size(), 5u);
    const struct {
        int line;
        Fields fields;
    } expected[] = {
        { 1, { "a", "b" } },
        { 4, { "x,y", "say \"hi\"" } },
        { 5, { "two\r\nlines", "end" } },
        { 7, { "last", "" } },
        { 8, { "tail" } },
    };
    for (std::size_t i = 0; i < split.records.size(); ++i) {
        EXPECT_EQ(split.records[i].line, expected[i].line) << i;
        EXPECT_EQ(split.records[i].fields, expected[i].fields) << i;
    }
}

TEST(CsvText, TabsSeparateAndCommasStayInTheField)
{
    const CsvRecords split = SplitCsvRecords("a,b\t\tc\n", kCsvTab);
    ASSERT_EQ(split.records.size(), 1u);
    EXPECT_EQ(split.records[0].fields, (Fields { "a,b", "", "c" }));
}

TEST(CsvText, AnUnclosedQuoteIsReportedAtItsLine)
{
    const CsvRecords split = SplitCsvRecords("h\r\nok\r\n\"open,\r\nmore\r\n", kCsvComma);
    EXPECT_EQ(split.unclosedQuoteLine, 3);
    ASSERT_EQ(split.records.size(), 2u);
    EXPECT_EQ(split.records[1].fields, (Fields { "ok" }));
}

TEST(CsvText, JoinQuotesOnlyWhatNeedsItAndSplitsBack)
{
    const Fields fields = { "plain", "", "a,b", "say \"hi\"", "two\nlines", "tab\there" };
    const std::string line = JoinCsvRecord(fields, kCsvComma);
    EXPECT_EQ(line, "plain,,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",tab\there");
    for (char separator : { kCsvComma, kCsvTab }) {
        const CsvRecords split = SplitCsvRecords(JoinCsvRecord(fields, separator), separator);
        ASSERT_EQ(split.records.size(), 1u);
        EXPECT_EQ(split.records[0].fields, fields);
    }
}

} // namespace
