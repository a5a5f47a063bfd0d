#pragma once

#include <QByteArray>
#include <QRandomGenerator>

/// Damages stored files the way a disk, a crash or a hostile hand might.
class Mutator {
public:
    explicit Mutator(quint32 seed);

    /// One to a few changes to a JSON text: absurd numbers, wrong types, missing or repeated parts, or bytes.
    QByteArray damagedJson(const QByteArray& json);
    /// One to a few changes to a PNG file, its chunk checksums mended most of the time so that readers go on.
    QByteArray damagedPng(const QByteArray& png);
    /// Changes to the bytes of any file.
    QByteArray damagedBytes(QByteArray data);

    QRandomGenerator& random() { return random_; }

private:
    QRandomGenerator random_;
};
