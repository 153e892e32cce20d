#pragma once

#include <string>

namespace mm {

class AssetStore;

// Where a reader is while it reads a file: the file's name, the object path inside the tree and
// the store that resolves asset names. Errors thrown while reading name these.
class ReadContext {
public:
    ReadContext(std::string file, AssetStore* assets) : _file(std::move(file)), _assets(assets) {}

    const std::string& File() const { return _file; }
    const std::string& ObjectPath() const { return _objectPath; }
    void SetObjectPath(std::string path) { _objectPath = std::move(path); }

    // The asset store; reading an asset reference without one is a malformed setting.
    AssetStore& Assets() const;

    // Throws a LoadError naming this file, the current object path and `field`.
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const;

private:
    std::string _file;
    std::string _objectPath;
    AssetStore* _assets;
};

}  // namespace mm
