#pragma once

#include <stdexcept>
#include <string>

namespace Brindax::Engine {

/// An argument is unusable. `what()` is one plain sentence.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& message, const char* parameter = "")
        : std::invalid_argument(message), mParameter(parameter) {}

    /// The parameter's name, or empty when the sentence says enough.
    const char* Parameter() const { return mParameter; }

private:
    const char* mParameter;
};

class ArgumentNullError final : public ArgumentError {
public:
    explicit ArgumentNullError(const char* parameter)
        : ArgumentError(std::string("Missing argument: ").append(parameter), parameter) {}
};

class ArgumentOutOfRangeError final : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(const char* parameter)
        : ArgumentError(std::string("Argument out of range: ").append(parameter), parameter) {}
};

/// The call is not possible in the present state. `what()` is one plain sentence.
class InvalidOperationError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Brindax::Engine
