#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A mono sound. Making one costs next to nothing: its samples are computed when they are first needed,
// and its copies share them.
class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 44100;

    using Samples = std::vector<float>;

    AudioClip() = default;
    // Devices tell clips apart by name.
    AudioClip(std::string name, float seconds, std::function<Samples()> render)
        : data(std::make_shared<Data>(Data{std::move(name), seconds, std::move(render)})) {}

    explicit operator bool() const { return data != nullptr; }
    const std::string& Name() const { return data->name; }
    float Length() const { return data->seconds; }

    const Samples& GetSamples() const {
        if (data->samples.empty()) data->samples = data->render();
        return data->samples;
    }

private:
    struct Data {
        std::string name;
        float seconds;
        std::function<Samples()> render;
        Samples samples;
    };

    std::shared_ptr<Data> data;
};
