// SPDX-License-Identifier: MIT
// Reading what a user types: the pieces that the filter markings, the
// metered times and the meters' readings share.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Without white space (spaces, tabs, line ends) at either end.
inline std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Lower case (ASCII letters only), without white space at either end.
inline std::string Lowered(std::string_view text) {
    std::string s(Trimmed(text));
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// Without spaces at either end.
inline void TrimSpaces(std::string& s) {
    s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
    s.erase(s.find_last_not_of(' ') + 1);
}

// Takes the prefix, and the spaces after it, off the front; false where
// the text does not begin with it.
inline bool CutPrefix(std::string& s, std::string_view prefix) {
    if (s.compare(0, prefix.size(), prefix) != 0) return false;
    s.erase(0, prefix.size());
    TrimSpaces(s);
    return true;
}

// Takes the suffix, and the spaces before it, off the end; false where the
// text does not end with it.
inline bool CutSuffix(std::string& s, std::string_view suffix) {
    if (s.size() < suffix.size() || s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    s.erase(s.size() - suffix.size());
    TrimSpaces(s);
    return true;
}

// Only ASCII digits (true for an empty text).
inline bool AllDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
