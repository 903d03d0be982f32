#pragma once

#include <string>
#include <vector>

#include "model/fieldvalue.h"

namespace quillon::layout {

/// A field with its full name (a table entry carries its number: "DTMF code 3") and the kind of
/// value it holds.
struct DescribedField {
    std::string name;
    Field field;
    ValueType value;
};

/// A named part of the memory outside the channels, with the fields it holds in address order.
/// Bytes and bits of the part that no field covers are kept as they are by every view.
struct LayoutRegion {
    const char *name;
    int first;
    int last;
    std::vector<DescribedField> fields;
};

/// Every field of `fields`, table entries one by one.
std::vector<DescribedField> Describe(const NamedField *fields, std::size_t count);
template <std::size_t N>
std::vector<DescribedField> Describe(const NamedField (&fields)[N])
{
    return Describe(fields, N);
}

/// The parts of the memory that the settings, signalling, presets and service layouts describe,
/// in address order and not overlapping.
const std::vector<LayoutRegion> &LayoutRegions();

} // namespace quillon::layout
