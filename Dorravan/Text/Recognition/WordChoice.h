#pragma once

#include "Dorravan/Text/Recognition/Engine.h"

#include <span>

namespace Dorravan {

QString textOf(std::span<const Word> words);

/// The mean over all characters; 0 without words.
double confidenceOf(std::span<const Word> words);

/// The best of two readings of one line, chosen anew after each blank that they agree on.
std::vector<Word> bestOfBoth(const std::vector<Word>& first, const std::vector<Word>& second);

/// Drops what the engine made of icons, frames and pictures.
void dropSymbols(std::vector<Word>& words, const LineInk& ink);

} // namespace Dorravan
