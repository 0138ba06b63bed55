/*
 * Keeps one mesh for each key, built on first request and handed out as shared pointers.
 */
#include <map>
#include <utility>

#include "engine/render/shape.h"

namespace {

struct Entry {
    Mesh mesh;
    bool wasAskedFor = false;
};

std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

} // namespace

Mesh SharedMesh(const std::string& key, const std::function<Shape()>& build) {
    Entry& entry = Entries()[key];
    if (!entry.mesh) entry.mesh = build().Build();
    entry.wasAskedFor = true;
    return entry.mesh;
}

void ForgetIdleMeshes() {
    std::erase_if(Entries(), [](const auto& keyed) {
        // A count of 1 is the map's own pointer. A mesh asked for since the last call survives
        // this one even if nothing else holds it.
        return !keyed.second.wasAskedFor && keyed.second.mesh.use_count() <= 1;
    });
    for (auto& [key, entry] : Entries()) entry.wasAskedFor = false;
}
