/*
 * Passes each diagnostic line with its level to a single virtual function, so an implementation
 * overrides `Write` alone and the shorthands follow.
 */
#pragma once

#include <string_view>

namespace Brindax::Engine {

enum class LogLevel { Info, Warning, Error };

/// Where diagnostic lines go.
class Log {
public:
    virtual ~Log() = default;

    virtual void Write(LogLevel level, std::string_view line) = 0;

    void Info(std::string_view line) { Write(LogLevel::Info, line); }
    void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    void Error(std::string_view line) { Write(LogLevel::Error, line); }
};

} // namespace Brindax::Engine
