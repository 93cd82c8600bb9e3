// Random key streams for whole editor runs: typed numbers from a list that sits on or beside
// the limits of the editor's fields, Enter, change-values answers, PgUp and PgDn, the control
// menu with one of its choices, editing keys, stray characters, End; and keys at the end that
// leave whatever is showing (a summary's question, a message, a field).
#pragma once

#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "screen/kit.h"

namespace testsupport {

std::vector<kit::Key> random_stream(std::mt19937& rng, std::span<const std::string_view> numbers);

}  // namespace testsupport
