#include "framework/presentation/dialog/screens/Input.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "framework/presentation/dialog/detail/Required.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/Take.h"
#include "platform/rx/operators/Where.h"

namespace Dravo::URP::DIalog {

namespace {

struct Range {
    char16_t First;
    char16_t Last;
};

// The basic plane's code points of the categories Mn, Mc and Me (Unicode 14.0.0), as closed
// ranges in ascending order.
constexpr std::array<Range, 189> CombiningMarks{{
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0711, 0x0711},
    {0x0730, 0x074A}, {0x07A6, 0x07B0}, {0x07EB, 0x07F3}, {0x07FD, 0x07FD}, {0x0816, 0x0819},
    {0x081B, 0x0823}, {0x0825, 0x0827}, {0x0829, 0x082D}, {0x0859, 0x085B}, {0x0898, 0x089F},
    {0x08CA, 0x08E1}, {0x08E3, 0x0903}, {0x093A, 0x093C}, {0x093E, 0x094F}, {0x0951, 0x0957},
    {0x0962, 0x0963}, {0x0981, 0x0983}, {0x09BC, 0x09BC}, {0x09BE, 0x09C4}, {0x09C7, 0x09C8},
    {0x09CB, 0x09CD}, {0x09D7, 0x09D7}, {0x09E2, 0x09E3}, {0x09FE, 0x09FE}, {0x0A01, 0x0A03},
    {0x0A3C, 0x0A3C}, {0x0A3E, 0x0A42}, {0x0A47, 0x0A48}, {0x0A4B, 0x0A4D}, {0x0A51, 0x0A51},
    {0x0A70, 0x0A71}, {0x0A75, 0x0A75}, {0x0A81, 0x0A83}, {0x0ABC, 0x0ABC}, {0x0ABE, 0x0AC5},
    {0x0AC7, 0x0AC9}, {0x0ACB, 0x0ACD}, {0x0AE2, 0x0AE3}, {0x0AFA, 0x0AFF}, {0x0B01, 0x0B03},
    {0x0B3C, 0x0B3C}, {0x0B3E, 0x0B44}, {0x0B47, 0x0B48}, {0x0B4B, 0x0B4D}, {0x0B55, 0x0B57},
    {0x0B62, 0x0B63}, {0x0B82, 0x0B82}, {0x0BBE, 0x0BC2}, {0x0BC6, 0x0BC8}, {0x0BCA, 0x0BCD},
    {0x0BD7, 0x0BD7}, {0x0C00, 0x0C04}, {0x0C3C, 0x0C3C}, {0x0C3E, 0x0C44}, {0x0C46, 0x0C48},
    {0x0C4A, 0x0C4D}, {0x0C55, 0x0C56}, {0x0C62, 0x0C63}, {0x0C81, 0x0C83}, {0x0CBC, 0x0CBC},
    {0x0CBE, 0x0CC4}, {0x0CC6, 0x0CC8}, {0x0CCA, 0x0CCD}, {0x0CD5, 0x0CD6}, {0x0CE2, 0x0CE3},
    {0x0D00, 0x0D03}, {0x0D3B, 0x0D3C}, {0x0D3E, 0x0D44}, {0x0D46, 0x0D48}, {0x0D4A, 0x0D4D},
    {0x0D57, 0x0D57}, {0x0D62, 0x0D63}, {0x0D81, 0x0D83}, {0x0DCA, 0x0DCA}, {0x0DCF, 0x0DD4},
    {0x0DD6, 0x0DD6}, {0x0DD8, 0x0DDF}, {0x0DF2, 0x0DF3}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x0EB1, 0x0EB1}, {0x0EB4, 0x0EBC}, {0x0EC8, 0x0ECD}, {0x0F18, 0x0F19},
    {0x0F35, 0x0F35}, {0x0F37, 0x0F37}, {0x0F39, 0x0F39}, {0x0F3E, 0x0F3F}, {0x0F71, 0x0F84},
    {0x0F86, 0x0F87}, {0x0F8D, 0x0F97}, {0x0F99, 0x0FBC}, {0x0FC6, 0x0FC6}, {0x102B, 0x103E},
    {0x1056, 0x1059}, {0x105E, 0x1060}, {0x1062, 0x1064}, {0x1067, 0x106D}, {0x1071, 0x1074},
    {0x1082, 0x108D}, {0x108F, 0x108F}, {0x109A, 0x109D}, {0x135D, 0x135F}, {0x1712, 0x1715},
    {0x1732, 0x1734}, {0x1752, 0x1753}, {0x1772, 0x1773}, {0x17B4, 0x17D3}, {0x17DD, 0x17DD},
    {0x180B, 0x180D}, {0x180F, 0x180F}, {0x1885, 0x1886}, {0x18A9, 0x18A9}, {0x1920, 0x192B},
    {0x1930, 0x193B}, {0x1A17, 0x1A1B}, {0x1A55, 0x1A5E}, {0x1A60, 0x1A7C}, {0x1A7F, 0x1A7F},
    {0x1AB0, 0x1ACE}, {0x1B00, 0x1B04}, {0x1B34, 0x1B44}, {0x1B6B, 0x1B73}, {0x1B80, 0x1B82},
    {0x1BA1, 0x1BAD}, {0x1BE6, 0x1BF3}, {0x1C24, 0x1C37}, {0x1CD0, 0x1CD2}, {0x1CD4, 0x1CE8},
    {0x1CED, 0x1CED}, {0x1CF4, 0x1CF4}, {0x1CF7, 0x1CF9}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20F0},
    {0x2CEF, 0x2CF1}, {0x2D7F, 0x2D7F}, {0x2DE0, 0x2DFF}, {0x302A, 0x302F}, {0x3099, 0x309A},
    {0xA66F, 0xA672}, {0xA674, 0xA67D}, {0xA69E, 0xA69F}, {0xA6F0, 0xA6F1}, {0xA802, 0xA802},
    {0xA806, 0xA806}, {0xA80B, 0xA80B}, {0xA823, 0xA827}, {0xA82C, 0xA82C}, {0xA880, 0xA881},
    {0xA8B4, 0xA8C5}, {0xA8E0, 0xA8F1}, {0xA8FF, 0xA8FF}, {0xA926, 0xA92D}, {0xA947, 0xA953},
    {0xA980, 0xA983}, {0xA9B3, 0xA9C0}, {0xA9E5, 0xA9E5}, {0xAA29, 0xAA36}, {0xAA43, 0xAA43},
    {0xAA4C, 0xAA4D}, {0xAA7B, 0xAA7D}, {0xAAB0, 0xAAB0}, {0xAAB2, 0xAAB4}, {0xAAB7, 0xAAB8},
    {0xAABE, 0xAABF}, {0xAAC1, 0xAAC1}, {0xAAEB, 0xAAEF}, {0xAAF5, 0xAAF6}, {0xABE3, 0xABEA},
    {0xABEC, 0xABED}, {0xFB1E, 0xFB1E}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
}};

bool IsCombiningMark(char16_t unit) {
    const auto after =
        std::upper_bound(CombiningMarks.begin(), CombiningMarks.end(), unit,
                         [](char16_t value, const Range& range) { return value < range.First; });
    return after != CombiningMarks.begin() && unit <= std::prev(after)->Last;
}

rx::Unit Same(const rx::Unit& unit) { return unit; }

}  // namespace

Input::Input() : _validation(&Input::ValidationMethod) {}

bool Input::ValidationMethod(const Dictionary& dictionary) {
    const auto entry = dictionary.find(InputFieldKey);
    return entry != dictionary.end() && !entry->second.empty();
}

bool Input::IsDisplayable(char16_t unit) {
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    return !surrogate && !IsCombiningMark(unit);
}

char16_t Input::ValidateInput(const std::string& /*text*/, std::int32_t /*charIndex*/, char16_t addedChar) {
    return IsDisplayable(addedChar) ? addedChar : u'\0';
}

rx::Observable<Input::Dictionary> Input::SuccessAsObservable() const {
    const engine::Handle<const Input> self(this);
    return _sequence.Complete()
        .AsObservable()
        .Where([self](const rx::Unit&) { return self.Get() != nullptr; })
        .Select([self](const rx::Unit&) { return self->_inputDictionary; });
}

rx::Observable<std::exception_ptr> Input::FailureAsObservable() const {
    return _sequence.OnError().AsObservable();
}

void Input::Awake() {
    ModalScreen::Awake();
    ui::Button& ok = detail::Required(_okButton.Get(), "OK button");
    ui::InputField& field = detail::Required(_inputField.Get(), "input field");
    const engine::Handle<ui::Button> okRef(ok);
    const engine::Handle<ui::InputField> fieldRef(field);

    _sequence.OnError()
        .AsObservable()
        .Subscribe([this](const std::exception_ptr&) { Run(); })
        .AddTo(Disposables());
    _sequence.Before()
        .Recieve([okRef](const rx::Unit&) {
            if (auto* button = okRef.Get()) return button->OnClickAsObservable().Take(1);
            return rx::Throw<rx::Unit>(lang::NullReferenceException("the OK button has been destroyed"));
        })
        .AddTo(Disposables());
    _sequence.Do()
        .Recieve([this, fieldRef](const rx::Unit&) {
            _inputDictionary.clear();
            _inputDictionary[InputFieldKey] = fieldRef ? fieldRef->text() : std::string();
            if (!_validation(_inputDictionary))
                return rx::Throw<rx::Unit>(lang::ArgumentException("Validation failed."));
            return rx::Return(rx::Unit{});
        })
        .AddTo(Disposables());
    Run();

    ok.SetInteractable(false);
    field.OnValueChangedAsObservable()
        .Subscribe([okRef, fieldRef](const std::string&) {
            auto* button = okRef.Get();
            auto* input = fieldRef.Get();
            if (button == nullptr || input == nullptr) return;
            const std::int32_t length = input->textLength();
            button->SetInteractable(length > 0 && length < 9);
        })
        .AddTo(Disposables());
    field.SetOnValidateInput(&Input::ValidateInput);
}

void Input::Run() {
    _sequence.ExecuteAsObservable(rx::Unit{}, Same)
        .Subscribe([](const rx::Unit&) {}, [](const std::exception_ptr&) {})
        .AddTo(Disposables());
}

}  // namespace Dravo::URP::DIalog
