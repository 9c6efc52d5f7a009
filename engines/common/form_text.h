#pragma once
// printf into a string in the C locale, built whole however long the numbers print: cell texts, term
// texts and template names alike. A number that is not finite is never printed (finite_format.h).

#include <string>

namespace kova::engine {

// For a printed page: a number that prints as zero prints without a minus sign ("0.000", not "-0.000").
std::string form_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// For a data file that other programs read ("CAL_ANS.TXT") and a figure's labels: printf's text as it is,
// sign and all.
std::string data_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kova::engine
