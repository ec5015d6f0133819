#include "export/ExportError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

TEST(ExportErrorTest, MessagesNameTheReasonAndKeepTheSeparatorWithoutOne)
{
    const struct {
        ExportError error;
        QString expected;
    } cases[] = {
        {ExportError::renderFailed(u"the file could not be written"_s),
         u"Could not generate the PDF: the file could not be written"_s},
        {ExportError::renderFailed({}), u"Could not generate the PDF: "_s},
        {ExportError::nothingToExport(), u"There is no content to export yet."_s},
    };
    for (const auto& test : cases)
        EXPECT_EQ(message(test.error), test.expected);
}

} // namespace
} // namespace tessaro::testing
