#pragma once

#include "Dorravan/ShotError.h"
#include "Fennimor/Marks/DocumentState.h"

#include <QImage>

namespace Dorravan {

/// One shot with its marks. Marks and crop are in points from the top-left corner of the whole picture.
/// It is a value: a copy shares the pixels and may go to any thread. Failures are `ShotError::emptyPicture`.
class ShotDocument {
public:
    /// The captured picture, without marks, at a pixel ratio of 1.
    QImage image;
    Fennimor::DocumentState state;
    /// How many times shorter each side of the image is than in the file that it was read from, which held more than
    /// may be decoded at once. Written back, the document would lose those pixels.
    int reduction = 1;
    /// Whether its marks file held more than may be opened, so that it came without them. Written back, the document
    /// would lose them all.
    bool leavesOutMarks = false;

    ShotDocument() = default;
    ShotDocument(QImage image, double scale, Fennimor::DocumentState state = {});

    /// Pixels per point, at least 0.01.
    double scale() const { return scale_; }
    /// In points: of the crop, if there is one.
    Fennimor::Size size() const;
    /// Whether the finished picture is the sealed one as it is: there are no marks but hiding ones, no crop and no
    /// backdrop.
    bool finishesAsItsPicture() const;
    /// Whether there are hiding marks, under which the picture is still there.
    bool hasOpenRedactions() const;

    /// The document with each hiding mark burned into the picture as a solid box, and gone from the marks.
    Result<ShotDocument> sealed() const;
    /// The finished picture: sealed, then drawn with its crop, backdrop and marks. Every picture that leaves the
    /// canvas comes from here.
    Result<QImage> flattened() const;
    /// The document cut to its crop, with the marks moved along. It shows no pixel from outside the crop, but its
    /// picture lies within this one's, which it holds on to (`Pixels::region`).
    Result<ShotDocument> extracted() const;

private:
    double scale_ = 1;
};

} // namespace Dorravan
