/*
 * Ties each JSON key to a member pointer, in one compile-time tuple per record type, so that
 * generic code can walk the fields of a record without knowing it. Records nest: the list of
 * `DocumentState` leads to annotations, and theirs to styles and colours. Two concepts at the end
 * tell records with such a list from enumerations stored as text. The strings are the file format
 * itself, so renaming a member is harmless but changing its string breaks the reading of existing
 * files.
 */
#pragma once

#include "Fennimor/Marks/DocumentState.h"

#include <tuple>

/// The keys of the objects in a marks file. Reading and writing both follow these lists.
namespace Fennimor::DocumentCoding {

template <typename Record, typename Field>
struct Key {
    // A view that owns nothing; the lists below pass string literals, which live as long as the
    // program.
    QStringView name;
    Field Record::* field;
};

// Deduces the record and field types from the member pointer, so the lists need not spell them
// out.
template <typename Record, typename Field>
constexpr Key<Record, Field> key(const char16_t* name, Field Record::* field)
{
    return {name, field};
}

// The fallback for types without a list. Being no tuple, it makes `Keyed` false instead of failing
// to compile.
template <typename Record>
inline constexpr auto keys = nullptr;

template <>
inline constexpr auto keys<RGBAColor> = std::tuple{
    key(u"red", &RGBAColor::red),
    key(u"green", &RGBAColor::green),
    key(u"blue", &RGBAColor::blue),
    key(u"alpha", &RGBAColor::alpha),
};

template <>
inline constexpr auto keys<AnnotationStyle> = std::tuple{
    key(u"color", &AnnotationStyle::color),
    key(u"lineWidth", &AnnotationStyle::lineWidth),
    key(u"fill", &AnnotationStyle::fill),
    key(u"cornerRadius", &AnnotationStyle::cornerRadius),
    key(u"arrowHeads", &AnnotationStyle::arrowHeads),
    key(u"dashed", &AnnotationStyle::dashed),
    key(u"shadow", &AnnotationStyle::shadow),
    key(u"fontSize", &AnnotationStyle::fontSize),
    key(u"textStyle", &AnnotationStyle::textStyle),
    key(u"pixelSize", &AnnotationStyle::pixelSize),
    key(u"blurRadius", &AnnotationStyle::blurRadius),
    key(u"magnification", &AnnotationStyle::magnification),
    key(u"spotlightShape", &AnnotationStyle::spotlightShape),
};

// `bend`, `fillColor` and `imageID` are optional: their keys are left out when empty and may be
// absent when read. The other keys are required.
template <>
inline constexpr auto keys<Annotation> = std::tuple{
    key(u"id", &Annotation::id),           key(u"kind", &Annotation::kind),
    key(u"start", &Annotation::start),     key(u"end", &Annotation::end),
    key(u"bend", &Annotation::bend),       key(u"points", &Annotation::points),
    key(u"style", &Annotation::style),     key(u"text", &Annotation::text),
    key(u"number", &Annotation::number),   key(u"fillColor", &Annotation::fillColor),
    key(u"imageID", &Annotation::imageID),
};

template <>
inline constexpr auto keys<GradientPreset> = std::tuple{
    key(u"id", &GradientPreset::id),
    key(u"name", &GradientPreset::name),
    key(u"colors", &GradientPreset::colors),
    key(u"angle", &GradientPreset::angle),
};

template <>
inline constexpr auto keys<Backdrop> = std::tuple{
    key(u"fill", &Backdrop::fill),
    key(u"padding", &Backdrop::padding),
    key(u"cornerRadius", &Backdrop::cornerRadius),
    key(u"shadow", &Backdrop::shadow),
    key(u"aspect", &Backdrop::aspect),
};

template <>
inline constexpr auto keys<DocumentState> = std::tuple{
    key(u"annotations", &DocumentState::annotations), key(u"crop", &DocumentState::crop),
    key(u"backdrop", &DocumentState::backdrop),       key(u"spotlightOpacity", &DocumentState::spotlightOpacity),
    key(u"outputScale", &DocumentState::outputScale),
};

/// A `BackdropFill` is an object with one of these keys, whose object holds the preset or the colour as its payload.
inline constexpr QStringView gradientKey = u"gradient";
inline constexpr QStringView solidKey = u"solid";
inline constexpr QStringView transparentKey = u"transparent";
// A solid fill thus reads {"solid": {"_0": {"red": ...}}}, while a transparent one holds an empty
// object.
inline constexpr QStringView payloadKey = u"_0";

// True if `keys<T>` is a tuple. The variable is constexpr and therefore const, which is stripped
// before asking for the size.
template <typename T>
concept Keyed = requires { std::tuple_size<std::remove_const_t<decltype(keys<T>)>>::value; };

template <typename T>
concept TextEnumeration = requires { rawValues<T>.size(); };

} // namespace Fennimor::DocumentCoding
