/*
 * Holds a fixed, lazily built table of shapes, each with its input labels, result labels and a
 * formula over up to three inputs. findShape looks one up by its command-line id. computeShape
 * feeds it absolute inputs and rounds each result, and shapeReport lays out the title, name,
 * inputs and results as text lines.
 */
#include "tools/shapes.h"

#include "calculators/report_text.h"

#include <cmath>

#include "calculators/rounding.h"

namespace zentivo::tools {
namespace {

// The dialog's rounded constants.
constexpr double kPi = 3.1416;
// Results use these rounded multiples of pi, not exact ones, so they can differ from
// full-precision values in the later decimals.
constexpr double kTwoPi = 6.2832;
constexpr double kFourPi = 12.5664;
constexpr double kFourThirdsPi = 4.1888;
constexpr double kThirdPi = 1.0472;

}  // namespace

const std::vector<Shape>& shapes() {
  // Each formula is a non-capturing lambda, so it converts to the plain function pointer in Shape.
  // Inputs a shape does not use are ignored.
  static const std::vector<Shape> all{
      {"Rectangle", "rectangle", {"Width (w) :", "Height (h) :"}, {"Area (A) :"},
       [](double a, double b, double) -> std::vector<double> { return {a * b}; }},
      {"Triangle", "triangle", {"Base (b) :", "Height (h) :"}, {"Area (A) :"},
       [](double a, double b, double) -> std::vector<double> { return {0.5 * a * b}; }},
      {"Pythagorean Theorem", "pythagorean", {"Side (a) :", "Side (b) :"}, {"Hypotenuse (c) :"},
       [](double a, double b, double) -> std::vector<double> { return {std::sqrt(a * a + b * b)}; }},
      {"Trapezoid", "trapezoid", {"Side (a) :", "Side (b) :", "Height (h) :"}, {"Area (A) :"},
       [](double a, double b, double c) -> std::vector<double> { return {(a + b) * c * 0.5}; }},
      {"Circle", "circle", {"Radius (r) :"}, {"Area (A) :", "Circumference (C) :"},
       [](double a, double, double) -> std::vector<double> { return {a * a * kPi, a * kTwoPi}; }},
      {"Cone", "cone", {"Radius (r) :", "Height (h) :"}, {"Volume (V) :", "Curved surface area (A):"},
       [](double a, double b, double) -> std::vector<double> {
         // Volume is pi r^2 h / 3, and the curved area is the slant sqrt(r^2 + h^2) times pi r.
         // Example: r 3, h 4 gives slant 5 and area 5 x 3 x 3.1416 = 47.124.
         return {b * a * a * kThirdPi, std::sqrt(a * a + b * b) * a * kPi};
       }},
      {"Sphere", "sphere", {"Radius (r) :"}, {"Volume (V) :", "Surface area (A):"},
       [](double a, double, double) -> std::vector<double> { return {a * a * a * kFourThirdsPi, a * a * kFourPi}; }},
      {"Right Cylinder", "cylinder", {"Radius (r) :", "Height (h) :"}, {"Volume (V) :", "Lateral surface area (A):"},
       [](double a, double b, double) -> std::vector<double> { return {b * a * a * kPi, a * b * kTwoPi}; }},
  };
  return all;
}

// Linear search in table order; an unknown id gives nullptr.
const Shape* findShape(std::string_view id) {
  for (const auto& shape : shapes()) {
    if (shape.id == id) return &shape;
  }
  return nullptr;
}

std::vector<ShapeResult> computeShape(const Shape& shape, const std::vector<double>& inputs) {
  // Negative inputs become positive and absent ones become 0. Example: circle inputs {-2} give
  // area 12.5664 and circumference 12.5664.
  const auto input = [&](std::size_t k) { return k < inputs.size() ? std::fabs(inputs[k]) : 0.0; };
  const auto values = shape.formula(input(0), input(1), input(2));
  std::vector<ShapeResult> results;
  // Pairs labels with values up to the shorter list, so a formula that returns too few values
  // gives fewer results.
  for (std::size_t k = 0; k < shape.resultLabels.size() && k < values.size(); ++k) {
    results.push_back({shape.resultLabels[k], calculators::RoundToDecimals(values[k], 4)});
  }
  return results;
}

std::string shapeReport(const Shape& shape, const std::vector<std::string>& inputTexts,
                        const std::vector<std::string>& resultTexts, std::string_view lineEnd) {
  std::string text = std::string(kShapesTitle) + std::string(lineEnd) + shape.name + std::string(lineEnd);
  for (std::size_t k = 0; k < shape.inputLabels.size(); ++k) {
    // A missing text still prints its label with an empty value, so every label of the shape
    // appears.
    text += calculators::valueLine(shape.inputLabels[k], k < inputTexts.size() ? inputTexts[k] : std::string(), lineEnd);
  }
  for (std::size_t k = 0; k < shape.resultLabels.size(); ++k) {
    text += calculators::valueLine(shape.resultLabels[k], k < resultTexts.size() ? resultTexts[k] : std::string(), lineEnd);
  }
  return text;
}

}  // namespace zentivo::tools
