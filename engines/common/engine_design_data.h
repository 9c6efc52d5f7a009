#pragma once
// The engine's copy of the design: the items of "KOVAJKN.CAL" and of the custom data "DUZ_DAT.CST" in
// the design record the windowed program holds too. Texts are code-page-932 bytes, clipped by the reader
// to the rooms of design_record.h.

#include "design_record/design_record.h"

namespace kova::engine {

// The record's types and capacities under the engines' namespace, where engine code and its tests name
// them.
using kova::BearingLayer;
using kova::CustomData;
using kova::DesignRecord;
using kova::ExternalForceRow;
using kova::kDimPointCapacity;
using kova::kEmbankmentCapacity;
using kova::kFileTitleRoom;
using kova::kForceNameRoom;
using kova::kForceRowCapacity;
using kova::kGroundPointCapacity;
using kova::kLoadStripCapacity;
using kova::kProjectNameRoom;
using kova::kSoilLayerCapacity;
using kova::kTopLoadEntries;
using kova::QuayReference;
using kova::SeismicCoefficients;
using kova::SoilLayerProps;

// The record's case and side indexes and the names of its items, likewise.
using enum kova::LoadCase;
using enum kova::PressureSide;
using enum kova::TideLevelItem;
using enum kova::SafetyFactorItem;
using enum kova::AllowStressItem;
using enum kova::SeismicFactorItem;
using enum kova::QuayOriginItem;
using enum kova::EmbankmentItem;
using enum kova::SurchargeItem;
using enum kova::CheckPointItem;
using enum kova::DynamicWaterItem;
using enum kova::BodyDimItem;
using enum kova::SeismicOptItem;
using enum kova::UnitWeightItem;
using enum kova::QuadValueItem;
using enum kova::FillLayerItem;
using enum kova::ShapeValueItem;

// The design of this run, blocks included: zero at start, filled once by read_condition_files and
// read_block_file, read by every step after them. Process-wide because the two readers take no
// arguments and return nothing, and an engine program computes one design once; the run objects hold
// only what the run itself works out.
extern DesignRecord design;

// Load cases a run computes: 1 without a seismic case, else 2.
int computed_cases();

// The seabed the land side measures its clay zone from: the entered level when the seabed option is set,
// otherwise the top of the first sea-side layer.
double land_side_seabed_level();

}  // namespace kova::engine
