#pragma once
// A fault in the unit being read: what is wrong and where.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace taldrin::delphi {

class EPascalError : public std::runtime_error {
  public:
    EPascalError(const std::string& message, uint16_t file, uint32_t line, uint32_t column)
        : std::runtime_error(message), File(file), Line(line), Column(column) {}
    uint16_t File;
    uint32_t Line;
    uint32_t Column;
};

} // namespace taldrin::delphi
