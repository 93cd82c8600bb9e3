/*
 * Stress-tests a program entry by putting extreme magnitudes into its problem file one field at a
 * time. real_fields() locates the fields, with_field() writes a changed copy of the text, and
 * overflows_at_extremes() runs the entry on each copy in a new directory. Every file found there
 * afterwards, apart from the inputs, goes through overflow_in(), and whatever it reports is
 * collected with the field's position.
 */
#include "testsupport/extremes.h"

#include <cctype>
#include <regex>
#include <sstream>

#include "screen/headless.h"
#include "testsupport/testsupport.h"

namespace testsupport {
namespace {

// Line ends are dropped here, and with_field() puts one back after every line.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

bool number_char(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

}  // namespace

std::vector<RealField> real_fields(std::string_view text) {
  std::vector<RealField> fields;
  const std::vector<std::string> lines = lines_of(text);
  // Starting at 1 skips the title line, whose text may hold numbers that are not fields.
  for (std::size_t l = 1; l < lines.size(); ++l) {
    const std::string& s = lines[l];
    for (std::size_t i = 0; i < s.size();) {
      if (!number_char(s[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < s.size() && number_char(s[end])) ++end;
      // A run counts only if it has a point, follows a blank or the line start, and ends at column
      // 10 or later so that a whole field fits before its end. With "     250.0" the run ends at
      // 10 and the field starts at column 0.
      const bool real = s.find('.', i) < end && (i == 0 || s[i - 1] == ' ') && end >= 10;
      if (real) fields.push_back({l, end - 10});
      i = end;
    }
  }
  return fields;
}

std::string with_field(std::string_view text, RealField f, std::string_view value) {
  std::vector<std::string> lines = lines_of(text);
  // The value may have at most ten characters, because the subtraction is unsigned. The nine
  // characters of "-1.00E-38" get one blank in front.
  std::string field(10 - value.size(), ' ');
  lines[f.line].replace(f.col, 10, field + std::string(value));
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

std::string overflow_in(std::string_view name, std::string_view text) {
  // The reports' legitimate asterisks are removed first, so any that remain are taken as a field
  // too narrow for its number.
  static const std::regex own(R"((M|FT)\*\*[23]|CONDKX\*B|K\*B|^ *\*+ *$)", std::regex::multiline);
  static const std::regex nan_inf(R"(\b([Nn][Aa][Nn]|[Ii][Nn][Ff]|[Ii]nfinity)\b)");
  const std::string rest = std::regex_replace(std::string(text), own, "");
  if (rest.find('*') != std::string::npos) return std::string(name) + " carries asterisks";
  if (std::regex_search(rest, nan_inf)) return std::string(name) + " carries NaN or infinity";
  return {};
}

std::vector<std::string> overflows_at_extremes(
    int (*entry)(kit::Kit&), std::string_view sav_name, std::string_view sav,
    const std::vector<std::pair<std::string, std::string>>& extra) {
  return overflows_at_extremes(entry, sav_name, sav, real_fields(sav), extra);
}

std::vector<std::string> overflows_at_extremes(
    int (*entry)(kit::Kit&), std::string_view sav_name, std::string_view sav,
    const std::vector<RealField>& fields,
    const std::vector<std::pair<std::string, std::string>>& extra) {
  std::vector<std::string> found;
  for (const RealField& f : fields) {
    for (std::string_view value : kExtremes) {
      // The inputs are written under relative names but the results are read from dir.path(), so
      // this relies on TempDir being the current directory while it lives.
      TempDir dir;
      write_file(std::string(sav_name), with_field(sav, f, value));
      for (const auto& [name, contents] : extra) write_file(name, contents);
      kit::HeadlessBackend b;
      // Enough blanks to answer the prompts of a run; the exit code is ignored, since only the
      // files are judged.
      b.push_text(std::string(200, ' '));
      kit::run_program(b, entry);
      for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        bool input = name == sav_name;
        for (const auto& file : extra) input = input || name == file.first;
        if (input) continue;
        const std::string why = overflow_in(name, read_file(e.path()));
        if (!why.empty()) {
          // Positions are held from 0 and reported from 1.
          found.push_back("line " + std::to_string(f.line + 1) + " column " +
                          std::to_string(f.col + 1) + " at " + std::string(value) + ": " + why);
        }
      }
    }
  }
  return found;
}

}  // namespace testsupport
