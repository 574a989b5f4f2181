#pragma once

#include <string>
#include <string_view>

#include "util/value.h"

// What the save text and the entity text have in common.

namespace tarnwick {

/// Tables nested deeper than this are neither written nor read.
constexpr int max_nesting = 64;

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool starts_name(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
constexpr bool continues_name(char c) { return starts_name(c) || is_digit(c); }

/// Letters, digits and underscores, not starting with a digit and not one of the grammar's own words.
bool is_name(std::string_view word);

/// A boolean, a text or a finite number; anything else throws Error and leaves `text` as it was.
void append_literal(std::string& text, const Value& value);

}  // namespace tarnwick
