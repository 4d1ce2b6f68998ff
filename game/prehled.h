#pragma once
// One visitor of a std::variant made of several lambdas, one per kind:
//   std::visit(Prehled{[](const A&) {...}, [](const B&) {...}}, v);

namespace game {

template <typename... T>
struct Prehled : T... {
    using T::operator()...;
};
template <typename... T>
Prehled(T...) -> Prehled<T...>;

}  // namespace game
