#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The three options of a quiz question.
enum class Option : std::uint8_t { A, B, C };

inline constexpr std::array<Option, 3> all_options{Option::A, Option::B, Option::C};

// Which of A, B and C a question accepts, as three bits. Built from one option
// or from several joined with `|`, e.g. `Option::A | Option::C`.
class OptionSet {
public:
    constexpr OptionSet() = default;
    constexpr OptionSet(Option option) : bits_(bit(option)) {}

    constexpr bool contains(Option option) const { return (bits_ & bit(option)) != 0; }

    friend constexpr OptionSet operator|(OptionSet a, OptionSet b)
    {
        OptionSet joined;
        joined.bits_ = std::uint8_t(a.bits_ | b.bits_);
        return joined;
    }

private:
    static constexpr std::uint8_t bit(Option option)
    {
        return std::uint8_t(1u << unsigned(option));
    }

    std::uint8_t bits_ = 0;
};

constexpr OptionSet operator|(Option a, Option b)
{
    return OptionSet(a) | OptionSet(b);
}

inline constexpr std::size_t questions_per_quiz = 10;

// One quiz: six parallel lists, entry i of each belonging to question i + 1.
// Texts are UTF-8; picture paths are media paths ("media/…"). An option text
// begins with its own letter ("A - ") and holds at most one line break.
struct QuizSet {
    using Texts = std::span<const char* const, questions_per_quiz>;

    Texts questionImage;
    Texts question;
    Texts answerA;
    Texts answerB;
    Texts answerC;
    std::span<const OptionSet, questions_per_quiz> answerAccepted;

    static constexpr std::size_t size() { return questions_per_quiz; }

    const char* answer(std::size_t index, Option option) const
    {
        switch (option) {
        case Option::A:
            return answerA[index];
        case Option::B:
            return answerB[index];
        case Option::C:
            break;
        }
        return answerC[index];
    }

    bool accepts(std::size_t index, Option option) const
    {
        return answerAccepted[index].contains(option);
    }
};

// Builds a set from six lists whose lengths the compiler checks.
template <std::size_t N>
constexpr QuizSet
make_quiz_set(const std::array<const char*, N>& image, const std::array<const char*, N>& question,
              const std::array<const char*, N>& answer_a,
              const std::array<const char*, N>& answer_b,
              const std::array<const char*, N>& answer_c, const std::array<OptionSet, N>& accepted)
{
    static_assert(N == questions_per_quiz, "a quiz has exactly ten questions");
    return QuizSet{image, question, answer_a, answer_b, answer_c, accepted};
}
