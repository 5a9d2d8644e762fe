/*
 * Seeds the ran key's generator and turns its draws into the text for each range.
 */
#include "scientific/random_numbers.h"

#include "scientific/number_text.h"

namespace zentivo::scientific {

RandomNumbers RandomNumbers::unpredictable() {
  std::random_device device;
  return RandomNumbers(device());
}

std::string randomText(RandomRange range, RandomNumbers& random) {
  switch (range) {
    case RandomRange::Decimal: {
      const std::uint32_t fraction = random.next() % 10000;
      // The fraction is drawn before the whole part: fraction 2500 and whole 3 give
      // "3.250000000000", trimmed to "3.25".
      const std::uint32_t whole = random.next() % 10;
      return trimmedText(fixedText(fraction * 0.0001 + whole, 12));
    }
    case RandomRange::UpToTen: return std::to_string(random.next() % 10);
    case RandomRange::UpToTenThousand: return std::to_string(random.next() % 10000);
  }
  return "0";
}

}  // namespace zentivo::scientific
