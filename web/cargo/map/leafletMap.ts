// Leaflet over raster tiles (no WebGL: the shell may draw without a GPU), its marker images from our build.
import L from 'leaflet';
import 'leaflet/dist/leaflet.css';
import markerIcon from 'leaflet/dist/images/marker-icon.png';
import markerIcon2x from 'leaflet/dist/images/marker-icon-2x.png';
import markerShadow from 'leaflet/dist/images/marker-shadow.png';
import type { CargoPoint } from '../types';
import { MAP_ATTRIBUTION, MAP_ZOOM, tileTemplate } from './mapSettings';

const markerImage = L.icon({
  iconUrl: markerIcon,
  iconRetinaUrl: markerIcon2x,
  shadowUrl: markerShadow,
  iconSize: [25, 41],
  iconAnchor: [12, 41],
  popupAnchor: [1, -34],
  shadowSize: [41, 41],
});

export function createMap(container: HTMLElement, center: CargoPoint): L.Map {
  const map = L.map(container, { center: [center.lat, center.lng], zoom: MAP_ZOOM, attributionControl: true });
  map.attributionControl.setPrefix(false);
  // A tile that cannot load stays grey; the map still moves and picks points.
  L.tileLayer(tileTemplate(), { attribution: MAP_ATTRIBUTION, maxZoom: 19, subdomains: 'abc' }).addTo(map);
  return map;
}

export function createMarker(point: CargoPoint): L.Marker {
  return L.marker([point.lat, point.lng], { icon: markerImage, keyboard: false });
}

export type { Map as LeafletMap, Marker as LeafletMarker } from 'leaflet';
