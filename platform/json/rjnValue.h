#pragma once

#include <rapidjson/document.h>

#include <optional>

#include "files/pvByteArray.h"

// JSON values as RapidJSON holds them, and their way from and to UTF-8 text.

// The same code units as `pvString`.
using rjnEncoding = rapidjson::UTF32<char32_t>;
using rjnValue = rapidjson::GenericValue<rjnEncoding>;
using rjnPool = rjnValue::AllocatorType;

// Skips a byte-order mark. Throws an `rjnException` that names the fault and its offset.
rjnValue rjnParse(const pvByteArray& text, rjnPool& pool);

// Nothing when the value holds an infinity or NaN, for which JSON has no text.
std::optional<pvByteArray> rjnWriteCompact(const rjnValue& value);
std::optional<pvByteArray> rjnWritePretty(const rjnValue& value);
