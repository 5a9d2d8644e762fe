/*
 * Checks the text names of scientific keys. Every listed name has to parse to a command whose
 * printed name is the same text. Register letters map to item numbers, lower-case names are
 * refused, and so are items out of range or malformed, constant codes that do not exist, engine
 * key names and empty text.
 */
#include "scientific/scientific_key.h"

#include <gtest/gtest.h>

namespace zentivo::scientific {
namespace {

TEST(ScientificKeyNames, EveryNameReadsBackToItsKey) {
  const char* names[] = {"SIN",  "COS",    "TAN",   "ASIN",   "ACOS",   "ATAN", "LOG",  "LN",     "SQRT",
                         "ABS",  "CEIL",   "FLOOR", "X^2",    "X^3",    "XSQRT3", "E^X", "10^X",  "1/X",
                         "N!",   "X^Y",    "MOD",   "NPR",    "NCR",    "XSQRTY", "PI",   "E",    "ANS",
                         "X",    "Y",      "REG:A", "REG:H",  "F-E",    "FRAC",   "RAN",  "RANGE:1", "RANGE:3",
                         "CONST:60000", "CONST:60406", "DEG", "RAD", "GRAD", "(", ")"};
  for (const char* name : names) {
    const auto command = scientificCommandFromName(name);
    ASSERT_TRUE(command) << name;
    EXPECT_EQ(scientificCommandName(*command), name);
  }
  // Letters count from A as item 0, so C is item 2.
  EXPECT_EQ(scientificCommandFromName("REG:C"), (ScientificCommand{ScientificKey::RegisterItem, 2}));
}

TEST(ScientificKeyNames, UnknownNamesAndItemsAreRefused) {
  for (const char* name : {"sin", "REG:I", "REG:", "REG:AA", "RANGE:0", "RANGE:4", "RANGE:1x", "CONST:1",
                           "CONST:", "CONST:60023", "ADD", "", "[", "E^Y"})
    EXPECT_FALSE(scientificCommandFromName(name)) << name;
}

}  // namespace
}  // namespace zentivo::scientific
