#pragma once
// The area and volume of common shapes, with the rounded constants of the dialog.
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::tools {

struct ShapeResult {
  std::string label;
  double value = 0.0;  // rounded to 4 decimals
};

struct Shape {
  std::string name;                 // the choice box text
  std::string id;                   // command line
  std::vector<std::string> inputLabels;  // a, b, c in order; only these boxes are shown
  std::vector<std::string> resultLabels;
  std::vector<double> (*formula)(double a, double b, double c) = nullptr;  // one value per result
};

// The title of the shapes page's dialog, and the first line of a shape's report.
inline constexpr const char* kShapesTitle = "Area & Volume of Common Shapes...";

const std::vector<Shape>& shapes();
const Shape* findShape(std::string_view id);

// Inputs are taken as positive; missing inputs count as 0.
std::vector<ShapeResult> computeShape(const Shape& shape, const std::vector<double>& inputs);

// What Print and Save write for a shape, in the window and on the command line: the
// title, the shape, then each input and each result as shown.
std::string shapeReport(const Shape& shape, const std::vector<std::string>& inputTexts,
                        const std::vector<std::string>& resultTexts, std::string_view lineEnd);

}  // namespace zentivo::tools
