#pragma once

#include "platform/json/codec.h"

#include <string>

namespace dw {

// A field that refers to an asset (a sprite, an object template) by resource path. Saved data
// keeps only a placeholder for it, {"instanceID":0}: a reference means nothing outside the run
// that made it, so reading one back leaves the field as it was.
struct ObjectReference {
    std::string resourcePath;

    bool empty() const { return resourcePath.empty(); }
    friend bool operator==(const ObjectReference&, const ObjectReference&) = default;
};

} // namespace dw

template <>
struct dw::json::Codec<dw::ObjectReference> {
    static void write(JsonWriter& out, const ObjectReference&) {
        out.beginObject();
        out.key("instanceID");
        out.writeInt(0);
        out.endObject();
    }
    static bool read(JsonReader& in, ObjectReference&) { return in.skipValue(); }
};
