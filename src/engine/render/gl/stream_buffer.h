#pragma once

#include <span>

// A GL buffer that is filled anew for each draw list. It stays bound to its target.
class StreamBuffer {
public:
    explicit StreamBuffer(unsigned target);
    StreamBuffer(const StreamBuffer&) = delete;
    ~StreamBuffer();

    void Fill(std::span<const std::byte> bytes);

private:
    unsigned target, id = 0;
};
