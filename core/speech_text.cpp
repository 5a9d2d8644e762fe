/*
 * Rewrites tape text into words for the speech engine through a fixed chain of string passes over
 * one copy of the text. Each pass depends on the ones before it. Markers that hide counts, line
 * numbers and the separator row must be placed and dropped before "-" is spelled out. Lower-casing
 * must come first, so that the upper-case words added later stay as they are.
 */
#include "core/speech_text.h"

namespace zentivo::core {
namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string result;
  std::size_t start = 0;
  // The search resumes after the match, so text that was just inserted is never searched again:
  // turning "-" into " MINUS " cannot loop.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    result.append(text, start, at - start);
    result += to;
    start = at + from.size();
  }
  result.append(text, start);
  text = std::move(result);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Replaces `number` where it stands as a whole number: no digit right before or after it.
void replaceWholeNumber(std::string& text, std::string_view number, std::string_view by) {
  std::string result;
  std::size_t start = 0;
  // A rejected match restarts at at + 1, so a later overlapping occurrence is still tried.
  for (std::size_t at = text.find(number); at != std::string::npos; at = text.find(number, at + 1)) {
    const std::size_t end = at + number.size();
    const bool digitBefore = at > 0 && isDigit(text[at - 1]);
    const bool digitAfter = end < text.size() && isDigit(text[end]);
    if (digitBefore || digitAfter) continue;
    result.append(text, start, at - start);
    result += by;
    start = end;
    // After a replacement, the next search starts at `end`.
    at = end - 1;
  }
  result.append(text, start);
  text = std::move(result);
}

// Every "#" with what follows it up to the next blank.
void dropMarkedRuns(std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '#') {
      result += text[i];
      continue;
    }
    while (i + 1 < text.size() && text[i + 1] != ' ') ++i;
  }
  text = std::move(result);
}

}  // namespace

std::string prepareTapeForSpeech(std::string_view tapeText) {
  std::string text(tapeText);
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // Separator row "\r\n-----\r\n": this pass makes it "#---\r\n", the next makes it "#- = ", and
  // dropMarkedRuns leaves " = ", before "-" would be read as MINUS.
  replaceAll(text, "count=", "#");
  replaceAll(text, "\r\n--", "#");
  replaceAll(text, "--\r\n", " = ");
  dropMarkedRuns(text);
  replaceAll(text, "-", " MINUS ");
  replaceAll(text, "*", " MULTIPLIED BY ");
  replaceAll(text, "/", " DIVIDED BY ");
  // Longest first: "3.14159" is replaced whole before "3.14" could match its start, and "3.14"
  // inside "3.14159" is refused anyway because a digit follows.
  for (std::string_view pi : {"3.14159", "3.1416", "3.141", "3.14"}) replaceWholeNumber(text, pi, "PIE");
  return text;
}

std::string spokenNumber(std::string_view text) {
  std::string spoken(text);
  // "5." becomes "5 ", with its length unchanged.
  if (!spoken.empty() && spoken.back() == '.') spoken.back() = ' ';
  return spoken;
}

}  // namespace zentivo::core
