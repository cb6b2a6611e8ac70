#pragma once

#include <concepts>
#include <type_traits>

namespace vc::engine {

// How the tweens see a value: a fixed number of float components. Provided for float and for any
// struct made of exactly the float members x, y (2), x, y, z (3), x, y, z, w or r, g, b, a (4),
// which covers the engine's vectors and colours and glm types without this module knowing them
// (a Rect, having more members, does not qualify). Another type can
// be made tweenable by specialising TweenValueTraits with kSize and Component(v, i).
template <typename T, typename = void>
struct TweenValueTraits;

namespace tween_detail {
template <typename T, typename M>
concept FloatMember = std::same_as < std::remove_cvref_t<M>,
float > ;

template <typename T, int N>
concept FloatsOnly = sizeof(T) == N * sizeof(float);

template <typename T>
concept XYMembers = requires(T v) {
    requires FloatMember<T, decltype(v.x)>;
    requires FloatMember<T, decltype(v.y)>;
};
template <typename T>
concept XYZMembers = XYMembers<T> && requires(T v) {
    requires FloatMember<T, decltype(v.z)>;
};
template <typename T>
concept HasXY = XYMembers<T> && FloatsOnly<T, 2>;
template <typename T>
concept HasXYZ = XYZMembers<T> && FloatsOnly<T, 3>;
template <typename T>
concept HasXYZW = XYZMembers<T> && FloatsOnly<T, 4> && requires(T v) {
    requires FloatMember<T, decltype(v.w)>;
};
template <typename T>
concept HasRGBA = FloatsOnly<T, 4> && requires(T v) {
    requires FloatMember<T, decltype(v.r)>;
    requires FloatMember<T, decltype(v.g)>;
    requires FloatMember<T, decltype(v.b)>;
    requires FloatMember<T, decltype(v.a)>;
};
}  // namespace tween_detail

template <>
struct TweenValueTraits<float> {
    static constexpr int kSize = 1;
    static float& Component(float& v, int) { return v; }
};

template <typename T>
struct TweenValueTraits<T, std::enable_if_t<tween_detail::HasXYZW<T>>> {
    static constexpr int kSize = 4;
    static float& Component(T& v, int i) {
        return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w;
    }
};

template <typename T>
struct TweenValueTraits<T,
                        std::enable_if_t<tween_detail::HasRGBA<T> && !tween_detail::HasXYZW<T>>> {
    static constexpr int kSize = 4;
    static float& Component(T& v, int i) {
        return i == 0 ? v.r : i == 1 ? v.g : i == 2 ? v.b : v.a;
    }
};

template <typename T>
struct TweenValueTraits<T, std::enable_if_t<tween_detail::HasXYZ<T> && !tween_detail::HasXYZW<T> &&
                                            !tween_detail::HasRGBA<T>>> {
    static constexpr int kSize = 3;
    static float& Component(T& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
};

template <typename T>
struct TweenValueTraits<T, std::enable_if_t<tween_detail::HasXY<T> && !tween_detail::HasXYZ<T> &&
                                            !tween_detail::HasRGBA<T>>> {
    static constexpr int kSize = 2;
    static float& Component(T& v, int i) { return i == 0 ? v.x : v.y; }
};

template <typename T>
concept Tweenable = std::copyable<T> && std::default_initializable<T> && requires(T v) {
    { TweenValueTraits<T>::kSize } -> std::convertible_to<int>;
    { TweenValueTraits<T>::Component(v, 0) } -> std::same_as<float&>;
};

// Component-wise arithmetic over a tweenable value.
template <Tweenable T>
struct TweenMath {
    using Traits = TweenValueTraits<T>;

    static float Get(const T& v, int i) { return Traits::Component(const_cast<T&>(v), i); }

    template <typename F>
    static T Map(const T& a, const T& b, F&& f) {
        T r = a;
        for (int i = 0; i < Traits::kSize; ++i) {
            Traits::Component(r, i) = f(Get(a, i), Get(b, i), i);
        }
        return r;
    }

    static T Add(const T& a, const T& b) {
        return Map(a, b, [](float x, float y, int) { return x + y; });
    }
    static T Sub(const T& a, const T& b) {
        return Map(a, b, [](float x, float y, int) { return x - y; });
    }
    static T Scale(const T& a, double s) {
        return Map(a, a, [s](float x, float, int) { return static_cast<float>(x * s); });
    }
    // Exact at both ends: t == 0 gives a and t == 1 gives b bit for bit.
    static T Lerp(const T& a, const T& b, double t) {
        if (t == 0.0) {
            return a;
        }
        if (t == 1.0) {
            return b;
        }
        return Map(a, b, [t](float x, float y, int) {
            return static_cast<float>(x + (static_cast<double>(y) - x) * t);
        });
    }
};

}  // namespace vc::engine
