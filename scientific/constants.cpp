/*
 * Holds the fixed table behind the Const menu and turns an entry into its display text. The
 * entries are grouped by sub-menu, with command numbers in blocks of a hundred for each sub-menu.
 * constants() hands out the table whole, findConstant looks up one entry by its command, and
 * constantText chooses the formatter named by the entry's format.
 */
#include "scientific/constants.h"

#include <algorithm>
#include <array>

namespace zentivo::scientific {
namespace {

using enum ConstantFormat;

// There are 70 entries: commands 60000–60022, 60100–60119, 60200–60212, 60300–60306 and
// 60400–60406. constants() returns them in this order. findConstant returns the first entry that
// matches, so a repeated command number would hide the later entry. An entry's format decides how
// its value is shown, independent of its sub-menu.
constexpr std::array kConstants = {
    // Conversion: "%f", except "%e" for 60009.
    Constant{60000, "Conversion", "acre (m²)", 4046.8564224, Fixed6},
    Constant{60001, "Conversion", "bar (Pa)", 100000, Fixed6},
    Constant{60002, "Conversion", "Btu (J)", 1055.06, Fixed6},
    Constant{60003, "Conversion", "Btu/hr (W)", 0.293071, Fixed6},
    Constant{60004, "Conversion", "calorie (J)", 4.1868, Fixed6},
    Constant{60005, "Conversion", "curie (Bq)", 3.7e10, Fixed6},
    Constant{60006, "Conversion", "gallon(UK) (litre)", 4.54609, Fixed6},
    Constant{60007, "Conversion", "gallon(US) (litre)", 3.78541, Fixed6},
    Constant{60008, "Conversion", "gauss (T)", 0.0001, Fixed6},
    Constant{60009, "Conversion", "grain (kg)", 6.479891e-05, Exponent},
    Constant{60010, "Conversion", "horsepower(CV) (W)", 735.499, Fixed6},
    Constant{60011, "Conversion", "horsepower(HP) (W)", 745.7, Fixed6},
    Constant{60012, "Conversion", "inch (m)", 0.0254, Fixed6},
    Constant{60013, "Conversion", "knot (m/s)", 0.514444444444, Fixed6},
    Constant{60014, "Conversion", "mile (m)", 1609.344, Fixed6},
    Constant{60015, "Conversion", "MPH (m/s)", 0.44704, Fixed6},
    Constant{60016, "Conversion", "MPG(UK) (km/litre)", 0.3540061899, Fixed6},
    Constant{60017, "Conversion", "nautical mile (m)", 1852, Fixed6},
    Constant{60018, "Conversion", "lb(avdp) (kg)", 0.45359237, Fixed6},
    Constant{60019, "Conversion", "lb-ft torque (Nm)", 1.35582, Fixed6},
    Constant{60020, "Conversion", "lb/in² (Pa)", 6894.75729, Fixed6},
    Constant{60021, "Conversion", "rad (Gy)", 0.01, Fixed6},
    Constant{60022, "Conversion", "torr(mm Hg) (Pa)", 133.322, Fixed6},
    // Prefix: "%g".
    Constant{60100, "Prefix", "yocto", 1e-24, General},
    Constant{60101, "Prefix", "zepto", 1e-21, General},
    Constant{60102, "Prefix", "atto", 1e-18, General},
    Constant{60103, "Prefix", "femto", 1e-15, General},
    Constant{60104, "Prefix", "pico", 1e-12, General},
    Constant{60105, "Prefix", "namo", 1e-09, General},
    Constant{60106, "Prefix", "micro", 1e-06, General},
    Constant{60107, "Prefix", "milli", 0.001, General},
    Constant{60108, "Prefix", "centi", 0.01, General},
    Constant{60109, "Prefix", "deci", 0.1, General},
    Constant{60110, "Prefix", "deka", 10, General},
    Constant{60111, "Prefix", "hecto", 100, General},
    Constant{60112, "Prefix", "kilo", 1000, General},
    Constant{60113, "Prefix", "mega", 1e6, General},
    Constant{60114, "Prefix", "giga", 1e9, General},
    Constant{60115, "Prefix", "tera", 1e12, General},
    Constant{60116, "Prefix", "peta", 1e15, General},
    Constant{60117, "Prefix", "exa", 1e18, General},
    Constant{60118, "Prefix", "zetta", 1e21, General},
    Constant{60119, "Prefix", "yotta", 1e24, General},
    // Fundamental: "%e", except "%f" for 60206 and 60212.
    Constant{60200, "Fundamental", "atomic mass unit", 1.66053886e-27, Exponent},
    Constant{60201, "Fundamental", "Avogadro const", 6.0221415e+23, Exponent},
    Constant{60202, "Fundamental", "Bohr radius", 5.291772108e-11, Exponent},
    Constant{60203, "Fundamental", "Boltzmann const", 1.3806505e-23, Exponent},
    Constant{60204, "Fundamental", "electron charge", 1.60217653e-19, Exponent},
    Constant{60205, "Fundamental", "electron mass", 9.1093826e-31, Exponent},
    Constant{60206, "Fundamental", "Faraday const", 96485.3383, Fixed6},
    Constant{60207, "Fundamental", "gravitation", 6.6742e-11, Exponent},
    Constant{60208, "Fundamental", "permittivity eo", 8.854187817627e-12, Exponent},
    Constant{60209, "Fundamental", "permeability (mu) o", 1.256637061435e-06, Exponent},
    Constant{60210, "Fundamental", "Planck const", 6.6260693e-34, Exponent},
    Constant{60211, "Fundamental", "Stefan const", 5.6704e-08, Exponent},
    Constant{60212, "Fundamental", "Speed of light", 299792458, Fixed6},
    // Space: "%f", except "%e" for 60304.
    Constant{60300, "Space", "astronomical unit", 149597870100, Fixed6},
    Constant{60301, "Space", "light year", 9460730472000000, Fixed6},
    Constant{60302, "Space", "parsec", 3.085677569e+16, Fixed6},
    Constant{60303, "Space", "Earth gravity", 9.80665, Fixed6},
    Constant{60304, "Space", "Earth mass", 5.9742e+24, Exponent},
    Constant{60305, "Space", "Earth radius", 6371020, Fixed6},
    Constant{60306, "Space", "Geosta' orbit radius", 42250000, Fixed6},
    // Time: "%.4f".
    Constant{60400, "Time", "solar day", 86400, Fixed4},
    Constant{60401, "Time", "sidereal day", 86164.094, Fixed4},
    Constant{60402, "Time", "julian year", 31557600, Fixed4},
    Constant{60403, "Time", "tropical year", 31556925.4752, Fixed4},
    Constant{60404, "Time", "sidereal year", 31558149.504, Fixed4},
    Constant{60405, "Time", "synodic month", 2551466.2176, Fixed4},
    Constant{60406, "Time", "sidereal month", 2360591.5104, Fixed4},
};

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole run of the
// program.
std::span<const Constant> constants() { return kConstants; }

// This is a linear search over the table. Numbers between the blocks, such as 60023 or 60120, give
// nullptr.
const Constant* findConstant(int command) {
  const auto found = std::find_if(kConstants.begin(), kConstants.end(),
                                  [command](const Constant& c) { return c.command == command; });
  return found == kConstants.end() ? nullptr : &*found;
}

// Fixed6 and Fixed4 share fixedText, with 6 and 4 digits, matching the "%f" and "%.4f" noted in
// the header.
std::string constantText(const Constant& constant) {
  switch (constant.format) {
    case ConstantFormat::Fixed6: return fixedText(constant.value, 6);
    case ConstantFormat::Exponent: return exponentText(constant.value);
    case ConstantFormat::General: return generalText(constant.value);
    case ConstantFormat::Fixed4: return fixedText(constant.value, 4);
  }
  // This is reached only by a format value outside the four enumerators, for example one cast from
  // an int. It gives empty text.
  return {};
}

}  // namespace zentivo::scientific
