#pragma once

// The application: runs the host window until it closes.
class CTallivantApp {
public:
    // Runs the whole program; false, because the program ends when the host
    // window closes.
    bool InitInstance();
};
