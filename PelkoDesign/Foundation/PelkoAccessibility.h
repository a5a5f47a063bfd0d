#pragma once

class PelkoComponent;

/// Makes Qt present components as they describe themselves. Calling it again does nothing.
void pelkoInstallAccessibility();

/// Tells assistive technologies, if any listen, that the component's spoken value may have changed.
void pelkoAnnounceValue(PelkoComponent& component);
