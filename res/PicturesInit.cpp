// The pictures resource lives in this library; the toolkit registers it when
// the library's objects are linked in.
