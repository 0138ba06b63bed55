/*
 * Holds a colour as four floats, full scale being 1, and derives new colours from it without
 * changing it. Nothing is clamped.
 */
#pragma once

#include <cstdint>

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        /* Hex(0xFF8000) gives 1, 128 / 255 or about 0.5, and 0. */
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color other, float t) const {
        /* A t of 0 gives this colour and 1 the other. Darker and Lighter pass their own alpha, so
           only the rgb part changes. */
        const float rest = 1 - t;
        return {r * rest + other.r * t, g * rest + other.g * t, b * rest + other.b * t,
                a * rest + other.a * t};
    }
    constexpr Color Darker(float amount) const { return Mixed({0, 0, 0, a}, amount); }
    constexpr Color Lighter(float amount) const { return Mixed({1, 1, 1, a}, amount); }

    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;

    /* Given their values below, where the type is complete. */
    static const Color WHITE, BLACK, GREY, RED, GREEN, CLEAR;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::GREY{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::RED{1, 0, 0, 1};
inline constexpr Color Color::GREEN{0, 1, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};
