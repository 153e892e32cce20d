#pragma once

#include <stdexcept>
#include <string>

namespace mm {

// Bad content in a template, scene or asset file. It names the file, the object path inside the
// tree ("Root/Body/Head") and the field, so that whoever edits the data can find the fault.
class LoadError : public std::runtime_error {
public:
    LoadError(std::string file, std::string objectPath, std::string field, std::string reason);

    const std::string& File() const { return _file; }
    const std::string& ObjectPath() const { return _objectPath; }
    const std::string& Field() const { return _field; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _file;
    std::string _objectPath;
    std::string _field;
    std::string _reason;
};

// A malformed value, thrown by the value readers; the caller adds file, path and field.
class SettingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mm
