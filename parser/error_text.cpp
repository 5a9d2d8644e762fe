/*
 * Maps a captured exception to the one line shown for a failed evaluation: a parser exception
 * becomes its category name, " error : " and its message, and a null pointer or any other
 * exception becomes the internal-error text.
 */
#include "parser/error_text.h"

#include "parser/parser_exceptions.h"

namespace zentivo::parser {

namespace {

std::string categoryText(const char* category, const CExprParserException& error) {
  return std::string(category) + " error : " + error.message;
}

}  // namespace

std::string parserErrorText(std::exception_ptr error) {
  if (!error) return "Unknown parser internal error";
  // Categories are caught in the order the callers have always used.
  try {
    // Rethrowing is how the exception's type is recovered; the first matching clause wins, so
    // CParserException, tried last, only gets what no narrower clause matched.
    std::rethrow_exception(error);
  } catch (const CSyntaxException& e) {
    return categoryText("Syntax", e);
  } catch (const CMathematicException& e) {
    return categoryText("Mathematic", e);
  } catch (const CFunctionException& e) {
    return categoryText("Function", e);
  } catch (const CParameterException& e) {
    return categoryText("Parameter", e);
  } catch (const CVariableException& e) {
    return categoryText("Variable", e);
  } catch (const CDomainException& e) {
    return categoryText("Domain", e);
  } catch (const CParserException& e) {
    return categoryText("Parser", e);
  } catch (...) {
    return "Unknown parser internal error";
  }
}

// Outside a catch block current_exception is null, which gives the internal-error text.
std::string currentParserErrorText() { return parserErrorText(std::current_exception()); }

}  // namespace zentivo::parser
