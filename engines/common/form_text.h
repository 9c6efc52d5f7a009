#pragma once
// printf into a string in the C locale, built whole however long the numbers print: cell texts, term
// texts and template names alike. A number that is not finite is never printed, and one that prints as
// zero prints without a minus sign (finite_format.h).

#include <string>

namespace kova::engine {

std::string form_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kova::engine
