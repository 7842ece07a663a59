#pragma once
// The runtime's exception classes. Every failure of the library is one of these.

#include <stdexcept>
#include <string>

namespace Rtl {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& Message) : std::runtime_error(Message) {}
};

// A named resource is missing from a module.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// An object is not of the class the caller asked for.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

// Text or a value cannot be converted (number formats, path data, property values).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An index lies outside a list.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// An argument lies outside the range an operation accepts.
class EArgumentOutOfRange : public Exception {
public:
    using Exception::Exception;
};

// A document cannot be loaded: malformed XML or SVG.
class ESVGLoadError : public Exception {
public:
    using Exception::Exception;
};

// Stored form text cannot be read; the message names the line.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

} // namespace Rtl
