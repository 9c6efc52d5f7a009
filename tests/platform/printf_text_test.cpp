// printf into a string: whole however long it prints, the arguments left for the caller to use again.
#include "platform/printf_text.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

namespace {

bool twice(std::string& first, std::string& second, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const bool printed = kova::vprintf_text(format, args, first) && kova::vprintf_text(format, args, second);
    va_end(args);
    return printed;
}

TEST(PrintfText, ATextLongerThanAnyFirstGuessIsPrintedWholeAndTheArgumentsServeAgain) {
    const std::string long_name(700, 'x');
    std::string first, second;
    ASSERT_TRUE(twice(first, second, "%s|%8.3f|%d", long_name.c_str(), -0.0004, 12));
    EXPECT_EQ(first, long_name + "|  -0.000|12");
    EXPECT_EQ(second, first);
    EXPECT_EQ(kova::printf_text("%5.1f%%", 12.25), " 12.2%");
    EXPECT_EQ(kova::printf_text("%s", ""), "");
}

}  // namespace
