#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/ui/layout/LayoutValueReader.h"

namespace vc::engine {

// Template expansion of one load: an element that names a "template" starts from that element
// (the file's own templates first, then the ones kept by the loader), with its "$param" strings
// replaced and the element's own fields merged over it.
class LayoutTemplates {
public:
    using Json = nlohmann::json;

    LayoutTemplates(LayoutValueReader& reader, const Json& shared)
        : _reader(reader), _shared(shared) {}

    void SetFileTemplates(const Json* templates) { _fileTemplates = templates; }

    // The element description with its template chain applied; false when it is not an
    // element at all. Template problems are logged and the element is built without it.
    bool Expand(const Json& desc, Json& out, const std::string& where, int depth = 0);
    // "$param" strings left after expansion have no value: logged and emptied.
    void ReportUnfilled(Json& node, const std::string& where);

private:
    const Json* Find(const std::string& name) const;
    void Merge(Json& base, const Json& overlay, const std::string& where);

    LayoutValueReader& _reader;
    const Json& _shared;
    const Json* _fileTemplates = nullptr;
};

}  // namespace vc::engine
