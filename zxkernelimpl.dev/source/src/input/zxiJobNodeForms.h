#pragma once

// The one mechanism behind all getters of zxiJobNode; only for the files that define them.

#include "input/zxiJobConverters.h"
#include "input/zxiJobNode.h"

template <class T, class Converter>
void zxiJobNode::Read(const char* key, T& out, Converter convert) const {
  if (!HasMember(key)) throw zxiParameterError(ParameterName(key), pvString());
  try {
    convert(node_.get_field(key), out);
  } catch (const zxiParameterError& refusal) {
    // However deep inside the value the problem lies, the user is told the key that holds it.
    throw zxiParameterError(ParameterName(key), refusal.GetKind(), refusal.GetExplanation());
  }
}

template <class T, class Converter>
T zxiJobNode::Get(const char* key, Converter convert) const {
  T value{};
  Read(key, value, convert);
  return value;
}

template <class T, class Converter>
zxiExpected<T> zxiJobNode::GetResult(const char* key, Converter convert) const {
  try {
    return Get<T>(key, convert);
  } catch (const zxiParameterError& error) {
    return error;
  }
}

template <class T, class Converter>
T zxiJobNode::GetOr(const char* key, const T& fallback, Converter convert) const {
  try {
    return Get<T>(key, convert);
  } catch (const zxiParameterError&) {
    return fallback;
  }
}

template <class T, class Converter>
bool zxiJobNode::TryGet(const char* key, T& out, Converter convert) const {
  try {
    Read(key, out, convert);
    return true;
  } catch (const zxiParameterError& error) {
    Warn(error);
    return false;
  }
}

template <class T, class Converter>
std::optional<T> zxiJobNode::TryGet(const char* key, Converter convert) const {
  if (T value{}; TryGet(key, value, convert)) return value;
  return std::nullopt;
}
